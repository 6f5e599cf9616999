#include "mainwindow/Pages.h"

#include "mainwindow/PreferencesPage.h"
#include "mainwindow/wMainWin.h"

namespace quillory {
namespace {

constexpr Frame kWholePage = {0, 0, kPageSize.width(), kPageSize.height()};

} // namespace

Pages::Pages(wMainWin& window, PagePanel& panel) : m_window(window), m_panel(panel)
{
    while (panel.PageCount() <= static_cast<int>(Panel::Ftp))
        panel.AddPage();

    AddPreferences();
}

void Pages::Initialize()
{
    m_preferences->Load();
}

void Pages::FillNewDocument()
{
    m_window.SetSaved(false);
}

void Pages::Visit(Panel panel)
{
    // Another page may have changed a variable, as the reports page does with a filter that fails.
    if (panel == Panel::Preferences)
        m_preferences->Load();
}

void Pages::SavePrefs()
{
    m_preferences->SavePrefs();
}

void Pages::AddPreferences()
{
    m_preferences =
        Page(Panel::Preferences).Add<PreferencesPage>("cclPreferences", kWholePage, Lock::All, m_window);
}

} // namespace quillory
