// The page with a document's own settings.
#pragma once

#include <QScrollArea>

class QGroupBox;

namespace quillory {

class DocumentHost;
class PageTextEditor;
class PreferenceControls;

// The document's variables hold every setting; other pages read them there.
class PreferencesPage : public QScrollArea {
    Q_OBJECT

public:
    explicit PreferencesPage(DocumentHost& host);

    // Shows the variables as they are now.
    void Load();

    // Writes the header and the footer, whether or not they were changed.
    void SavePrefs();

signals:
    // The two settings that other pages follow at once.
    void UseArrowsChanged(bool useArrows);
    void ReportRowHeightChanged(int height); // -1 for automatic

private:
    QGroupBox* DataEntryGroup();
    QGroupBox* PrintingGroup();
    QGroupBox* WebGroup();
    QGroupBox* ChooserGroup();
    void Announce(const QString& variable);

    DocumentHost& m_host;
    PreferenceControls* m_controls;
    PageTextEditor* m_header;
    PageTextEditor* m_footer;
};

} // namespace quillory
