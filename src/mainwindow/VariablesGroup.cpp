#include "mainwindow/VariablesGroup.h"

#include "model/DocumentHost.h"
#include "model/db/TableRebuild.h"
#include "model/db/Variables.h"
#include "platform/Command.h"
#include "toolkit/Controls.h"
#include "toolkit/Listbox.h"
#include "widgets/AutoButton.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace quillory {
namespace {

constexpr qsizetype kLongestValueShown = 200;

// On one line: a value may be a whole style sheet.
QString ShownValue(const QString& name, const QString& value)
{
    if (name == u"FTP Login Password" && !value.isEmpty())
        return QString(8, u'•');
    return value.left(kLongestValueShown).simplified();
}

template <typename Kind, typename... Args>
Kind* Named(const QString& name, Args&&... args)
{
    auto* control = new Kind(std::forward<Args>(args)...);
    control->setObjectName(name);
    return control;
}

} // namespace

VariablesGroup::VariablesGroup(DocumentHost& host)
    : QGroupBox("Document Variables"),
      m_host(host),
      lbVariables(Named<Listbox>("lbVariables", QStringList{"Name", "Value"}, "55%,"))
{
    auto* bbListVars = Named<BevelButton>("bbListVars", "List Variables");
    auto* cRemoveVariable =
        Named<AutoButton>("cRemoveVariable", AutoButton::Type::Delete, "Remove the selected variable");
    cRemoveVariable->setFixedSize(28, 28);
    cRemoveVariable->setEnabled(false);
    lbVariables->SetTextSize(kSmallTextSize);
    lbVariables->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    lbVariables->setMinimumHeight(70);

    // A repair tool that users are not offered.
    auto* efRecreateTableName = Named<QLineEdit>("efRecreateTableName");
    auto* bbRecreateTable = Named<BevelButton>("bbRecreateTable", "Recreate Table");
    efRecreateTableName->hide();
    bbRecreateTable->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbListVars);
    buttons->addWidget(efRecreateTableName);
    buttons->addWidget(bbRecreateTable);
    buttons->addStretch();
    buttons->addWidget(cRemoveVariable);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(lbVariables, 1);
    layout->addLayout(buttons);

    connect(lbVariables, &Listbox::Change, this, [=, this] { cRemoveVariable->setEnabled(CanRemove()); });
    ConnectCommand(bbListVars, &BevelButton::clicked, this, &VariablesGroup::ListVariables);
    ConnectCommand(cRemoveVariable, &AutoButton::clicked, this, &VariablesGroup::RemoveVariable);
    ConnectCommand(bbRecreateTable, &BevelButton::clicked, this, [=, this] {
        DatabaseGlobals::RecreateTable(m_host.quilloryDB(), efRecreateTableName->text());
        m_host.SetSaved(false);
    });
}

void VariablesGroup::ListVariables()
{
    lbVariables->DeleteAllRows();
    for (const Record variable :
         m_host.quilloryDB().Query("SELECT Name, Value FROM Variables ORDER BY Name COLLATE NOCASE"))
        lbVariables->AddRow({variable[0].Text(), ShownValue(variable[0].Text(), variable[1].Text())});
}

void VariablesGroup::RemoveVariable()
{
    const QString name = lbVariables->Cell(lbVariables->ListIndex(), 0);
    if (!CanRemove() || !m_host.ConfirmDelete("variable"))
        return;
    DatabaseGlobals::DeleteVariable(m_host.quilloryDB(), name);
    m_host.SetSaved(false);
    ListVariables();
    emit Removed(name);
}

// Without these two the document would be opened as another sport's, or upgraded a second time.
bool VariablesGroup::CanRemove() const
{
    const QString name = lbVariables->Cell(lbVariables->ListIndex(), 0);
    return lbVariables->ListIndex() >= 0 && name != u"SportID" && name != u"schema_version";
}

} // namespace quillory
