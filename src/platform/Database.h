// The database engine: one statement per call, values bound, failures thrown.
#pragma once

#include "platform/Error.h"
#include "platform/RecordSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quillory {

class DatabaseError : public Error {
public:
    DatabaseError(int code, const QString& engineMessage);

    int Code() const { return m_code; }
    const QString& EngineMessage() const { return m_engineMessage; }

    // A foreign query that ran past its time limit (see Database::SetReadOnlyTimeLimit).
    bool StoppedForTime() const;
    // A foreign query that would have done more than read the document, or held a second statement.
    bool Refused() const;

private:
    int m_code;
    QString m_engineMessage;
};

// The values of a statement's "?" places, for when their number is known only at run time.
using Values = std::vector<Value>;

// One column of a table, as it was declared.
struct ColumnSchema {
    QString ColumnName;
    QString DeclaredType;
    FieldType Type = FieldType::Unknown;
    bool NotNull = false;
    bool IsPrimary = false;
    std::optional<QString> Default = {}; // as SQL text, with its quotes
};

// A table or column name as it stands in a statement.
QString QuoteIdentifier(const QString& name);
QString QuoteIdentifiers(const QStringList& names); // joined by commas

// A prepared statement, to run many times. It must not outlive its database.
class Statement {
public:
    void Execute(const Values& values);
    RecordSet Query(const Values& values);

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Statement(sqlite3_stmt* statement) : m_statement(statement) {}
    void Bind(const Values& values);
    bool Step();

    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
};

// A database in memory. Files are reached through an Attachment.
class Database {
    Q_DISABLE_COPY_MOVE(Database)

public:
    Database();
    ~Database();

    // After the statement come the values of its "?" places, one by one or as one `Values`.
    template <typename... Args>
    void Execute(const QString& sql, const Args&... args)
    {
        Prepare(sql).Execute(Values{args...});
    }

    template <typename... Args>
    RecordSet Query(const QString& sql, const Args&... args)
    {
        return Prepare(sql).Query(Values{args...});
    }

    // The first field of the first row; NULL when there is no row.
    template <typename... Args>
    Value QueryValue(const QString& sql, const Args&... args)
    {
        return Query(sql, args...).At(0, 0);
    }

    // For SQL that may have come from somebody else's file: a report's statement, a formula, a list's
    // columns. Only a single SELECT runs, and it can neither change anything nor read table Variables.
    template <typename... Args>
    RecordSet QueryReadOnly(const QString& sql, const Args&... args)
    {
        return RunReadOnly(sql, Values{args...});
    }

    // Such a query fails after this long. A few tables joined without a condition would take for ever, and
    // nothing can be saved meanwhile.
    void SetReadOnlyTimeLimit(std::chrono::milliseconds limit) { m_readOnlyTimeLimit = limit; }

    // As Execute without values, for a statement that may run for long: every so many of the engine's steps
    // it calls `pass` with the number of steps so far. `pass` must leave this database alone, so a statement
    // prepared meanwhile fails; what it throws stops the statement and comes out here.
    void ExecuteInPasses(const QString& sql, const std::function<void(qint64 steps)>& pass);
    static constexpr int kStepsPerPass = 1000;

    // For a definition read from a file's schema. Only a single CREATE TABLE or CREATE INDEX runs.
    void ExecuteDefinition(const QString& sql);

    Statement Prepare(const QString& sql);

    RowId LastRowId() const;
    int RowsChanged() const; // by the last INSERT, UPDATE or DELETE
    bool InTransaction() const;

    // The columns of a table in their order; none when there is no such table.
    QList<ColumnSchema> FieldSchema(const QString& table);
    std::optional<ColumnSchema> FindColumn(const QString& table, const QString& column);

private:
    enum class Trust { Full, ReadOnly, Definition };

    static int Authorize(void* self, int action, const char* first, const char* second, const char* schema,
                         const char* trigger);
    RecordSet RunReadOnly(const QString& sql, const Values& values);

    sqlite3* m_handle = nullptr;
    Trust m_trust = Trust::Full;
    bool m_inPass = false;
    std::chrono::milliseconds m_readOnlyTimeLimit = std::chrono::seconds(20);
};

// Makes several statements one change: rolled back unless committed. Transactions nest.
class Transaction {
    Q_DISABLE_COPY_MOVE(Transaction)

public:
    explicit Transaction(Database& db);
    ~Transaction();

    void Commit();

private:
    Database& m_db;
    bool m_outermost;
    bool m_committed = false;
};

// Throws FileError when the path is longer than the engine opens (kLongestEnginePath): it would not say why.
void RefuseTooLongPath(const QString& path);

// A database file under a schema name, for as long as the object lives. The file must exist and be a regular
// one, of a path that the engine opens (FileError otherwise); an empty key means that it is not encrypted. No
// transaction may be open when it begins or ends.
class Attachment {
    Q_DISABLE_COPY_MOVE(Attachment)

public:
    enum class Access { Read, Write };

    Attachment(Database& db, QString schema, const QString& path, const QString& key, Access access);
    ~Attachment();

private:
    Database& m_db;
    QString m_schema;
};

} // namespace quillory
