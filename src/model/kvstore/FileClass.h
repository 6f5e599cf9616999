// Named values in a text file, one "key<Tab>value" line each: the preferences, and older documents.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;

namespace quillory {

// Setters change the items in memory; only WriteFile() touches the disk. A getter's default answers for an
// absent key.
class FileClass {
public:
    FileClass() = default;

    // Reads the file, creating it when missing. Throws FileError.
    static FileClass FromFile(const QString& path);
    // Reads the text form: records that each end in CR.
    static FileClass FromText(const QString& text);

    // Binds the store to a new file and writes it. The two codes are kept and do nothing on this system.
    void Create_File(const QString& path, const QString& creator = {}, const QString& type = {});
    bool Created() const { return !m_theFile.isEmpty(); }
    const QString& theFile() const { return m_theFile; }
    const QString& fileCreator() const { return m_fileCreator; }
    const QString& fileType() const { return m_fileType; }
    bool Saved() const { return m_saved; }

    // Replaces the file, whole or not at all. Throws FileError.
    void WriteFile();

    // The text form; with a window, progress is shown over it.
    QString WriteDataString() const;
    QString WriteDataString(QObject* window) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Contains(const QString& key) const { return m_items.contains(key); }
    void DeletePref(const QString& key) { m_items.remove(key); }

    QString GetString(const QString& key, const QString& defaultValue = {}) const;
    bool GetBoolean(const QString& key, bool defaultValue) const;
    int GetInteger(const QString& key, int defaultValue) const;
    double GetDouble(const QString& key, double defaultValue) const;
    float GetSingle(const QString& key, float defaultValue) const;
    quint32 GetColor(const QString& key, quint32 defaultValue) const; // 0xRRGGBB
    QDateTime GetDate(const QString& key, const QDateTime& defaultValue) const;
    QString GetFolderItem(const QString& key, const QString& defaultPath = {}) const; // empty for none

    void SetString(const QString& key, const QString& value);
    void SetBoolean(const QString& key, bool value);
    void SetInteger(const QString& key, int value);
    void SetDouble(const QString& key, double value); // to nine significant digits
    void SetSingle(const QString& key, float value);
    void SetColor(const QString& key, quint32 value);
    void SetDate(const QString& key, const QDateTime& value);
    void SetFolderItem(const QString& key, const QString& path); // an empty path removes the key

    // An array is the item "key NElements", its last index, and one item "key(i)" per element. A getter
    // resizes and fills the caller's array, whose elements are the defaults; it throws Error for a size far
    // beyond what the store holds.
    void GetArrayString(const QString& key, QList<QString>& array) const;
    void GetArrayInteger(const QString& key, QList<int>& array) const;
    void GetArrayBoolean(const QString& key, QList<bool>& array) const;
    void GetArrayDouble(const QString& key, QList<double>& array) const;
    void GetArraySingle(const QString& key, QList<float>& array) const;

    void SetArrayString(const QString& key, const QList<QString>& array);
    void SetArrayInteger(const QString& key, const QList<int>& array);
    void SetArrayBoolean(const QString& key, const QList<bool>& array);
    void SetArrayDouble(const QString& key, const QList<double>& array);
    void SetArraySingle(const QString& key, const QList<float>& array);

    // The number of elements of the array under a key, checked as by the getters, and an element's key.
    int ArraySize(const QString& key, int defaultSize = 0) const;
    static QString ElementKey(const QString& key, int index);

    // A stored number of things that take `itemsEach` items. Some may be missing, but a small file must not
    // be able to ask for millions: that throws Error.
    int GetCount(const QString& key, int defaultCount, int itemsEach = 1) const;

    // The texts of a stored list, row by row, with its counts checked. A cell's item is "key
    // Cell(row,column)".
    QList<QStringList> GetCells(const QString& key, int defaultColumns = 1) const;
    static QString CellKey(const QString& family, int row, int column);

    // Each deletes one family of items, as older documents hold them.
    void Remove_Array(const QString& key);
    void Remove_Players(const QString& key);
    void Remove_Report(const QString& key);
    void Remove_Fields(const QString& key);

private:
    void ReadRecords(QStringView text);
    QStringList Records() const;
    void DeleteSuffixes(const QString& key, std::initializer_list<const char*> suffixes);

    template <typename T, typename Getter>
    void GetArray(const QString& key, QList<T>& array, Getter get) const;
    template <typename T, typename Setter>
    void SetArray(const QString& key, const QList<T>& array, Setter set);

    QString m_theFile;
    QString m_fileCreator;
    QString m_fileType;
    QHash<QString, QString> m_items; // the values escaped, as they stand in the file
    bool m_saved = false;
};

} // namespace quillory
