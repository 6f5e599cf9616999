#include "mainwindow/PreferenceControls.h"

#include "model/DocumentHost.h"
#include "model/db/Variables.h"
#include "model/util/Strings.h"
#include "platform/Command.h"
#include "toolkit/PopupMenu.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace quillory {

using namespace DatabaseGlobals;

PreferenceControls::PreferenceControls(DocumentHost& host, QObject* parent) : QObject(parent), m_host(host) {}

QCheckBox* PreferenceControls::CheckBox(const QString& name, const QString& caption, const QString& variable,
                                        bool defaultValue)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    m_loaders << [=, this] {
        const QSignalBlocker quiet(box);
        box->setChecked(GetVariableBool(m_host.quilloryDB(), variable, defaultValue));
    };
    ConnectCommand(box, &QCheckBox::toggled, this,
                   [=, this](bool checked) { Store(variable, Globals::boolStr(checked)); });
    return box;
}

QComboBox* PreferenceControls::Popup(const QString& name, const QString& variable,
                                     const QList<Preset>& presets)
{
    QComboBox* box = NewBox(name, presets);
    m_loaders << [=, this] {
        const QSignalBlocker quiet(box);
        const QString value = GetVariable(m_host.quilloryDB(), variable, presets.first().value);
        if (box->findData(value) < 0)
            box->addItem(value, value);
        box->setCurrentIndex(box->findData(value));
    };
    ConnectCommand(box, &QComboBox::currentIndexChanged, this,
                   [=, this] { Store(variable, box->currentData().toString()); });
    return box;
}

QComboBox* PreferenceControls::ComboBox(const QString& name, const QString& variable,
                                        const QList<Preset>& presets)
{
    QComboBox* box = NewBox(name, presets);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    m_loaders << [=, this] {
        const QSignalBlocker quiet(box);
        const QString value = GetVariable(m_host.quilloryDB(), variable, presets.first().value);
        const int row = box->findData(value);
        box->setCurrentIndex(row);
        box->setEditText(row < 0 ? value : box->itemText(row));
    };
    ConnectGuarded(box, &QComboBox::editTextChanged, this, [=, this](const QString& text) {
        const int row = box->findText(text);
        Store(variable, row < 0 ? text : box->itemData(row).toString());
    });
    return box;
}

void PreferenceControls::Load()
{
    for (const auto& load : std::as_const(m_loaders))
        load();
}

void PreferenceControls::Store(const QString& variable, const QString& value)
{
    SetVariable(m_host.quilloryDB(), variable, value);
    m_host.SetSaved(false);
    emit Stored(variable);
}

QComboBox* PreferenceControls::NewBox(const QString& name, const QList<Preset>& presets)
{
    QComboBox* box = new PopupMenu;
    box->setObjectName(name);
    // The layout decides the width, not the longest row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
    for (const Preset& preset : presets)
        box->addItem(preset.caption, preset.value);
    return box;
}

} // namespace quillory
