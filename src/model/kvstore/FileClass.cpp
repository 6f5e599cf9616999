#include "model/kvstore/FileClass.h"

#include "model/util/Strings.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace quillory {
namespace {

// Line ends and Tabs would end the item, and a caret of the value's own would read as the start of an escape.
// Older files hold carets that stand for themselves, so a caret's escape begins with the only caret it holds:
// no caret of theirs, at the end of a value or before another escape, can join the next letters to make one.
// An LF in older files is read as a line end, and they were written without "^LF^".
constexpr std::pair<QChar, QStringView> kEscapes[] = {
    {u'^', u"^CARET"}, {u'\r', u"^CR"}, {u'\t', u"^TAB^"}, {u'\n', u"^LF^"}};

QString Strip_CRs(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        const auto escape =
            std::ranges::find_if(kEscapes, [&](const auto& each) { return each.first == character; });
        if (escape == std::end(kEscapes))
            escaped += character;
        else
            escaped += escape->second;
    }
    return escaped;
}

// Read from left to right as it was written. A caret that begins no escape stands for itself, as in older
// files: "a^LFb" and "Tigers^Cubs" in them read as they are.
QString Convert_CRs(const QString& text)
{
    if (!text.contains(u'^'))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = QStringView(text).mid(at);
        const auto escape =
            std::ranges::find_if(kEscapes, [&](const auto& each) { return rest.startsWith(each.second); });
        if (escape == std::end(kEscapes)) {
            plain += text[at++];
        } else {
            plain += escape->first;
            at += escape->second.size();
        }
    }
    return plain;
}

// Items may be missing, but a small file must not be able to ask for a huge array or list.
constexpr int kMostMissing = 1000;

[[noreturn]] void RefuseSize(const QString& key)
{
    throw Error("The size of '" + key + "' is larger than the file can hold.");
}

QString SizeKey(const QString& key)
{
    return key + " NElements";
}

} // namespace

FileClass FileClass::FromFile(const QString& path)
{
    FileClass store;
    if (!QFileInfo::exists(path))
        ReplaceFile(path, {});
    // A file edited by hand has the line ends of this system.
    store.ReadRecords(ReplaceLineEndings(QString::fromUtf8(ReadFile(path)), "\r"));
    store.m_theFile = path;
    store.m_saved = true;
    return store;
}

FileClass FileClass::FromText(const QString& text)
{
    FileClass store;
    store.ReadRecords(text);
    return store;
}

void FileClass::ReadRecords(QStringView text)
{
    for (const QStringView record : text.split(u'\r')) {
        const qsizetype tab = record.indexOf(u'\t');
        if (tab >= 0 && tab == record.lastIndexOf(u'\t'))
            m_items.insert(record.first(tab).toString(), record.sliced(tab + 1).toString());
    }
}

QStringList FileClass::Records() const
{
    QStringList records;
    for (auto item = m_items.cbegin(); item != m_items.cend(); ++item)
        records << item.key() + u'\t' + item.value() + u'\r';
    records.sort(); // so that equal stores are equal files
    return records;
}

void FileClass::Create_File(const QString& path, const QString& creator, const QString& type)
{
    m_theFile = path;
    m_fileCreator = creator;
    m_fileType = type;
    WriteFile();
}

void FileClass::WriteFile()
{
    if (!Created()) {
        MsgBox("The file could not be saved as it has not been created");
        return;
    }
    ReplaceFile(m_theFile, WriteDataString().toUtf8());
    m_saved = true;
}

QString FileClass::WriteDataString() const
{
    return Records().join(QString());
}

QString FileClass::WriteDataString(QObject* window) const
{
    constexpr int kSteps = 10;
    const int last = std::max(Count() - 1, 0);
    const int stepSize = std::max(last / kSteps, 1);
    const auto progress = User().ShowProgress("Saving File...", std::min(last, kSteps), window);

    QString text;
    int written = 0;
    for (const QString& record : Records()) {
        if (++written % stepSize == 0)
            progress->Advance();
        text += record;
    }
    return text;
}

QString FileClass::GetString(const QString& key, const QString& defaultValue) const
{
    const auto item = m_items.constFind(key);
    return item == m_items.cend() ? defaultValue : Convert_CRs(*item);
}

bool FileClass::GetBoolean(const QString& key, bool defaultValue) const
{
    return Contains(key) ? Globals::stringBool(GetString(key)) : defaultValue;
}

int FileClass::GetInteger(const QString& key, int defaultValue) const
{
    return ToInt(GetDouble(key, defaultValue));
}

double FileClass::GetDouble(const QString& key, double defaultValue) const
{
    return Contains(key) ? LeadingNumber(GetString(key)) : defaultValue;
}

float FileClass::GetSingle(const QString& key, float defaultValue) const
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(GetDouble(key, defaultValue), -kLargest, kLargest));
}

quint32 FileClass::GetColor(const QString& key, quint32 defaultValue) const
{
    if (!Contains(key))
        return defaultValue;
    quint32 color = 0;
    for (int component = 1; component <= 3; ++component)
        color = color << 8 | std::clamp(LeadingInt(NthField(GetString(key), ",", component)), 0, 255);
    return color;
}

QDateTime FileClass::GetDate(const QString& key, const QDateTime& defaultValue) const
{
    return Contains(key) ? FromTotalSeconds(GetDouble(key, 0)) : defaultValue;
}

QString FileClass::GetFolderItem(const QString& key, const QString& defaultPath) const
{
    return GetString(key, defaultPath);
}

void FileClass::SetString(const QString& key, const QString& value)
{
    m_items.insert(key, Strip_CRs(value));
}

void FileClass::SetBoolean(const QString& key, bool value)
{
    SetString(key, Globals::boolString(value));
}

void FileClass::SetInteger(const QString& key, int value)
{
    SetString(key, Globals::Str(value));
}

void FileClass::SetDouble(const QString& key, double value)
{
    SetString(key, FormatNumber(value, "-#.########e+"));
}

void FileClass::SetSingle(const QString& key, float value)
{
    SetString(key, QString::number(value, 'g', std::numeric_limits<float>::max_digits10));
}

void FileClass::SetColor(const QString& key, quint32 value)
{
    SetString(key, u"%1,%2,%3"_qs.arg(value >> 16 & 255).arg(value >> 8 & 255).arg(value & 255));
}

void FileClass::SetDate(const QString& key, const QDateTime& value)
{
    SetDouble(key, TotalSeconds(value));
}

void FileClass::SetFolderItem(const QString& key, const QString& path)
{
    if (path.isEmpty())
        DeletePref(key);
    else
        SetString(key, UntidiedAbsolutePath(path));
}

int FileClass::ArraySize(const QString& key, int defaultSize) const
{
    const int last = GetInteger(SizeKey(key), defaultSize - 1);
    if (last >= defaultSize && last > Count() + kMostMissing)
        RefuseSize(key);
    return std::max(last, -1) + 1;
}

int FileClass::GetCount(const QString& key, int defaultCount, int itemsEach) const
{
    const int count = std::max(GetInteger(key, defaultCount), 0);
    if (count > defaultCount && qint64(count) * std::max(itemsEach, 1) > Count() + kMostMissing)
        RefuseSize(key);
    return count;
}

QList<QStringList> FileClass::GetCells(const QString& key, int defaultColumns) const
{
    const int columns = GetCount(key + " NCols", defaultColumns);
    QList<QStringList> rows(GetCount(key + " NRows", 0, columns));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column)
            rows[row] << GetString(CellKey(key + " Cell", row, column));
    }
    return rows;
}

QString FileClass::CellKey(const QString& family, int row, int column)
{
    return family + u"(%1,%2)"_qs.arg(row).arg(column);
}

QString FileClass::ElementKey(const QString& key, int index)
{
    return key + u'(' + QString::number(index) + u')';
}

template <typename T, typename Getter>
void FileClass::GetArray(const QString& key, QList<T>& array, Getter get) const
{
    array.resize(ArraySize(key, static_cast<int>(array.size())));
    for (int index = 0; index < array.size(); ++index)
        array[index] = (this->*get)(ElementKey(key, index), array[index]);
}

template <typename T, typename Setter>
void FileClass::SetArray(const QString& key, const QList<T>& array, Setter set)
{
    Remove_Array(key);
    SetInteger(SizeKey(key), static_cast<int>(array.size()) - 1);
    for (int index = 0; index < array.size(); ++index)
        (this->*set)(ElementKey(key, index), array[index]);
}

void FileClass::GetArrayString(const QString& key, QList<QString>& array) const
{
    GetArray(key, array, &FileClass::GetString);
}

void FileClass::SetArrayString(const QString& key, const QList<QString>& array)
{
    SetArray(key, array, &FileClass::SetString);
}

void FileClass::GetArrayInteger(const QString& key, QList<int>& array) const
{
    GetArray(key, array, &FileClass::GetInteger);
}

void FileClass::SetArrayInteger(const QString& key, const QList<int>& array)
{
    SetArray(key, array, &FileClass::SetInteger);
}

void FileClass::GetArrayBoolean(const QString& key, QList<bool>& array) const
{
    GetArray(key, array, &FileClass::GetBoolean);
}

void FileClass::SetArrayBoolean(const QString& key, const QList<bool>& array)
{
    SetArray(key, array, &FileClass::SetBoolean);
}

void FileClass::GetArrayDouble(const QString& key, QList<double>& array) const
{
    GetArray(key, array, &FileClass::GetDouble);
}

void FileClass::SetArrayDouble(const QString& key, const QList<double>& array)
{
    SetArray(key, array, &FileClass::SetDouble);
}

void FileClass::GetArraySingle(const QString& key, QList<float>& array) const
{
    GetArray(key, array, &FileClass::GetSingle);
}

void FileClass::SetArraySingle(const QString& key, const QList<float>& array)
{
    SetArray(key, array, &FileClass::SetSingle);
}

void FileClass::DeleteSuffixes(const QString& key, std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes)
        DeletePref(key + u' ' + suffix);
}

void FileClass::Remove_Array(const QString& key)
{
    const int size = ArraySize(key);
    for (int index = 0; index < size; ++index)
        DeletePref(ElementKey(key, index));
    DeletePref(SizeKey(key));
}

void FileClass::Remove_Players(const QString& key)
{
    DeleteSuffixes(key, {"Age", "Bats", "First", "Height", "ID", "Jersey", "Last", "Throws", "Weight"});
    const int games = ArraySize(key + " Games");
    for (int index = 0; index < games; ++index)
        DeletePref(ElementKey(key + " Games", index) + " Data");
}

void FileClass::Remove_Report(const QString& key)
{
    const int fields = ArraySize(key + " Fields");
    for (int index = 0; index < fields; ++index)
        Remove_Fields(ElementKey(key + " Fields", index));
    DeleteSuffixes(key, {"Index", "Name", "Show", "SortColumn", "SortDirection", "WebName", "SourceIndex",
                         "ReportLoaded", "LBOrder", "SubReport", "SubReportCount", "GroupWithNext", "Header",
                         "Footer", "Fields NElements"});
}

void FileClass::Remove_Fields(const QString& key)
{
    DeleteSuffixes(key, {"Align", "Name", "Order", "Show", "SortColumn", "WebName", "Width", "SourceColumn"});
}

} // namespace quillory
