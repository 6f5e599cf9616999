// The part of the preferences page that lists and removes the document's variables.
#pragma once

#include <QGroupBox>

namespace quillory {

class DocumentHost;
class Listbox;

class VariablesGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit VariablesGroup(DocumentHost& host);

signals:
    void Removed(const QString& variable);

private:
    void ListVariables();
    void RemoveVariable();
    bool CanRemove() const;

    DocumentHost& m_host;
    Listbox* lbVariables;
};

} // namespace quillory
