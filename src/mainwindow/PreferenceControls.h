// Controls that each show one document variable and store every change of it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;

namespace quillory {

class DocumentHost;

// A row of a popup or combo box, and what the variable holds for it.
struct Preset {
    QString caption;
    QString value = caption;
};

// Makes the controls, which the caller's layout then owns. A change by the user marks the document changed.
class PreferenceControls : public QObject {
    Q_OBJECT

public:
    PreferenceControls(DocumentHost& host, QObject* parent);

    QCheckBox* CheckBox(const QString& name, const QString& caption, const QString& variable,
                        bool defaultValue);

    // The first preset is the default.
    QComboBox* Popup(const QString& name, const QString& variable, const QList<Preset>& presets);

    // Also takes any typed text, which is stored as it stands.
    QComboBox* ComboBox(const QString& name, const QString& variable, const QList<Preset>& presets);

    // Shows the variables as they are now, in every control.
    void Load();

    void Store(const QString& variable, const QString& value);

signals:
    void Stored(const QString& variable);

private:
    QComboBox* NewBox(const QString& name, const QList<Preset>& presets);

    DocumentHost& m_host;
    QList<std::function<void()>> m_loaders;
};

} // namespace quillory
