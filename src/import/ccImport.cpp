#include "import/ccImport.h"

#include "import/DelimitedFile.h"
#include "model/Preferences.h"
#include "model/db/RecordText.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "platform/Yield.h"

#include <QFileInfo>
#include <QPainter>

namespace quillory {
namespace {

using DatabaseGlobals::GetTableColumnNames;
using DatabaseGlobals::Key;

constexpr int kAssignedColumn = 2;
constexpr auto kNothingAssigned = "Must select at least one field to import";

// Rules each cell off from the next.
class RuledDelegate : public ListDelegate {
public:
    using ListDelegate::ListDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ListDelegate::paint(painter, option, index);
        const QRect edge(option.rect.topRight(), option.rect.bottomRight());
        painter->fillRect(edge, QColor(230, 230, 230));
    }
};

QString CountText(int inserted)
{
    return QString::number(inserted) + " records inserted.";
}

QString FailureText(const DatabaseError& error)
{
    return "Error occurred: " + error.EngineMessage();
}

// So that the user can find the line, and knows which rows came in.
QString FailureText(const DatabaseError& error, qsizetype line, int inserted)
{
    if (line == 0)
        return FailureText(error);
    const QString records = inserted == 1 ? "record" : "records";
    return FailureText(error) +
           u" (line %1 of the file, after %2 %3 inserted)"_qs.arg(line).arg(inserted).arg(records);
}

bool SameFields(const Line& line, const Line& other)
{
    return std::ranges::equal(line, other, {}, &Value::Text, &Value::Text);
}

} // namespace

ccImport::ccImport(DocumentHost& host) : Holder({588, 405}), m_host(host)
{
    Add<Label>("StaticText2", {20, 15, 120, 20}, Lock::None, "Import Data Into:");
    puImportTable = Add<PopupMenu>("puImportTable", {145, 14, 178, 22}, Lock::None);
    cbAutoAssign = Add<QCheckBox>("cbAutoAssign", {335, 15, 200, 20}, Lock::None, "Auto Assign Columns");
    Add<Label>("StaticText3", {20, 55, 100, 20}, Lock::None, "File to Import");
    ImportFile = Add<QLineEdit>("ImportFile", {145, 54, 384, 22}, Lock::LeftRight);
    bOpen = Add<BevelButton>("bOpen", {541, 54, 27, 22}, Lock::Right, "...");
    Add<Label>("StaticText1", {20, 89, 124, 20}, Lock::None, "Import File Type:");
    puDelimiter = Add<PopupMenu>("puDelimiter", {145, 88, 178, 22}, Lock::None,
                                 QStringList{"Tab delimited", "Comma delimited"}, 0);
    ImportHasHeader =
        Add<QCheckBox>("ImportHasHeader", {335, 88, 200, 20}, Lock::None, "File contains header row");
    lbImport = Add<Listbox>("lbImport", {20, 121, 548, 232}, Lock::All,
                            QStringList{"Column", "First Row of Data", "Assign To... (click to choose)"},
                            "2*,2*,3*");
    // Room for a failure's second line, which says where the file could not be taken.
    ImportStatus = Add<MultiLineLabel>("ImportStatus", {20, 365, 466, 40}, Lock::LeftRight | Lock::Bottom);
    bImport = Add<BevelButton>("bImport", {498, 363, 70, 22}, Lock::Right | Lock::Bottom, "Import");

    puImportTable->AddRow("Players", "Players");
    puImportTable->AddRow("Games", "Games");
    puImportTable->AddRow("Statistics", "Stats");
    puImportTable->SetListIndex(0);
    cbAutoAssign->setChecked(true);
    ImportHasHeader->setChecked(true);
    ImportFile->setReadOnly(true);

    lbImport->SetRowHeight(21);
    lbImport->setItemDelegate(new RuledDelegate(lbImport));
    lbImport->SetCellBackground([](int row, int) { return row % 2 ? QColor(237, 243, 254) : Qt::white; });
    lbImport->hooks.takeCellClick = [this](int row, int column) { return ChooseColumn(row, column); };

    ConnectCommand(bOpen, &BevelButton::clicked, this, &ccImport::ChooseFile);
    // The fields are matched to the columns of the table chosen now.
    ConnectCommand(puImportTable, &PopupMenu::Change, this, &ccImport::ShowFields);
    ConnectCommand(bImport, &BevelButton::clicked, this, &ccImport::ImportFromFile);
}

QChar ccImport::delim() const
{
    return puDelimiter->ListIndex() == 1 ? u',' : u'\t';
}

void ccImport::SetPositions()
{
    Control* grid = ControlOf(lbImport);
    grid->SetTop(ControlOf(puImportTable)->Top());
    grid->SetHeight(ControlOf(bImport)->Top() - grid->Top() + 40);
    for (Control* control : Controls())
        control->SetVisible(control == grid);
}

void ccImport::OpenFromData(const Lines& data, ImportTable table, bool includeKey, size_t recordNumber)
{
    const auto line = [&](size_t number) { return number < data.size() ? data[number] : Line(); };
    m_preview = {line(0), line(recordNumber), includeKey};
    puImportTable->SetListIndex(static_cast<int>(table)); // which shows them
}

void ccImport::ImportFromData(const Lines& data)
{
    const Mapping mapping = CurrentMapping();
    if (mapping.IsEmpty())
        throw Error(kNothingAssigned);
    try {
        RowImport rows(m_host.quilloryDB(), mapping, RowImport::Links::AsTheyCome);
        for (size_t line = ImportHasHeader->isChecked() ? 1 : 0; line < data.size(); ++line) {
            rows.Insert(data[line]);
            Yield();
        }
    } catch (const DatabaseError& error) {
        throw Error(FailureText(error));
    }
}

void ccImport::ChooseFile()
{
    const auto choice = User().ChooseFile({.folder = QuilloryGlobals::DefaultDirectory()}, this);
    if (!choice)
        return;
    DelimitedFile file(choice->path, delim());
    const Line first = file.ReadLine().value_or(Line());
    const Line second = file.ReadLine().value_or(Line());
    ImportFile->setText(UntidiedAbsolutePath(choice->path));
    m_preview = {first, second, false};
    ShowFields();
}

void ccImport::ShowFields()
{
    const auto& [first, sample, includeKey] = m_preview;
    QStringList assignable;
    if (cbAutoAssign->isChecked())
        assignable =
            GetTableColumnNames(m_host.quilloryDB(), TableName(), includeKey ? Key::With : Key::Without);

    std::vector<ListRow> rows;
    for (size_t field = 0; field < first.size(); ++field) {
        const QString text = first[field].Text();
        const QString column = assignable.contains(text, Qt::CaseInsensitive) ? text : QString();
        if (ImportHasHeader->isChecked())
            rows.push_back({{text, field < sample.size() ? sample[field].Text() : QString(), column}});
        else
            rows.push_back({{"Column " + QString::number(field + 1), text, column}});
    }
    lbImport->SetRows(std::move(rows));
}

bool ccImport::ChooseColumn(int row, int column)
{
    if (column != kAssignedColumn || row < 0 || puImportTable->ListIndex() < 0)
        return false;
    if (TableName().isEmpty()) {
        MsgBox("You must first select a table to import into.");
        return false;
    }

    QList<PopupRow> menu = {{"<-- ignore field -->"}};
    for (const QString& name : GetTableColumnNames(m_host.quilloryDB(), TableName(), Key::Without))
        menu.append({name});
    if (const std::optional<int> chosen = PopUpMenu(menu, lbImport->viewport()))
        lbImport->SetCell(row, column, *chosen == 0 ? QString() : menu[*chosen].text);
    return true;
}

QString ccImport::TableName() const
{
    return puImportTable->RowTag(puImportTable->ListIndex()).toString();
}

Mapping ccImport::CurrentMapping() const
{
    Mapping mapping{TableName(), {}};
    for (int row = 0; row < lbImport->ListCount(); ++row)
        mapping.columns << lbImport->Cell(row, kAssignedColumn);
    return mapping;
}

void ccImport::ImportFromFile()
{
    const Mapping mapping = CurrentMapping();
    if (mapping.IsEmpty()) {
        ImportStatus->setText(kNothingAssigned);
        return;
    }

    // The rows before a failing line stay. Whatever the last run said is no longer so.
    ImportStatus->clear();
    ImportProgress progress;
    std::optional<FileError> unreadable;
    Transaction transaction(m_host.quilloryDB());
    try {
        InsertFile(mapping, progress);
    } catch (const DatabaseError& error) {
        ImportStatus->setText(FailureText(error, progress.line, progress.inserted));
    } catch (const FileError& error) {
        ImportStatus->setText("Error occurred after " + CountText(progress.inserted));
        unreadable = error;
    }
    transaction.Commit();

    if (progress.inserted > 0) {
        m_host.SetSaved(false);
        emit Imported();
    }
    if (unreadable)
        MsgBox(unreadable->Message());
}

void ccImport::InsertFile(const Mapping& mapping, ImportProgress& progress)
{
    DelimitedFile file(ImportFile->text(), delim());
    RowImport rows(m_host.quilloryDB(), mapping);
    // The count of each line is shown whenever the window is drawn, at no cost to the lines in between.
    const WhenYielding count([&] { ImportStatus->setText(CountText(progress.inserted)); });
    // The fields were matched to the columns by the header that the grid shows; under another one, or split
    // at another delimiter, they would go into the wrong columns.
    if (ImportHasHeader->isChecked() && !SameFields(file.ReadLine().value_or(Line()), m_preview.first))
        throw FileError(ImportFile->text(),
                        "Its first line is no longer the one shown. Choose the file again.");
    while (std::optional<Line> line = file.ReadLine()) {
        progress.line = file.LineNumber();
        rows.Insert(std::move(*line));
        progress.inserted = rows.Inserted();
        Yield();
    }
    ImportStatus->setText(CountText(progress.inserted));
}

} // namespace quillory
