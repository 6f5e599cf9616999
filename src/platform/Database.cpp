#include "platform/Database.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace quillory {
namespace {

// Functions of the engine that write files, load code or take addresses.
struct Function {
    const char* name;
    int arguments;
};
constexpr std::array<Function, 6> kBannedFunctions = {{{"sqlcipher_export", 1},
                                                       {"sqlcipher_export", -1},
                                                       {"load_extension", 1},
                                                       {"load_extension", 2},
                                                       {"fts3_tokenizer", 1},
                                                       {"fts3_tokenizer", 2}}};

bool SameName(const char* a, const char* b)
{
    return a && sqlite3_stricmp(a, b) == 0;
}

bool IsBanned(const char* function)
{
    return std::ranges::any_of(kBannedFunctions,
                               [=](Function banned) { return SameName(function, banned.name); });
}

void RefuseCall(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_error(context, "not authorized", -1);
}

[[noreturn]] void ThrowLastError(sqlite3* handle)
{
    throw DatabaseError(sqlite3_errcode(handle), QString::fromUtf8(sqlite3_errmsg(handle)));
}

Value ReadColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return Value(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    default:
        return {};
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int place;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, place); }
    int operator()(qint64 value) const { return sqlite3_bind_int64(statement, place, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, place, value); }
    int operator()(const QString& value) const
    {
        // An import binds millions of short texts, which this keeps off the heap.
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        QVarLengthArray<char> text(encoder.requiredSpace(value.size()));
        const char* end = encoder.appendToBuffer(text.data(), value);
        return sqlite3_bind_text64(statement, place, text.data(), end - text.data(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    int operator()(const QByteArray& value) const
    {
        return sqlite3_bind_blob64(statement, place, value.constData(), value.size(), SQLITE_TRANSIENT);
    }
};

// For destructors, which have nobody to tell.
void ExecuteQuietly(Database& db, const QString& sql) noexcept
{
    try {
        db.Execute(sql);
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}

} // namespace

DatabaseError::DatabaseError(int code, const QString& engineMessage)
    : Error("Database Error: " + QString::number(code) + "\n\n" + engineMessage),
      m_code(code),
      m_engineMessage(engineMessage)
{
}

bool DatabaseError::StoppedForTime() const
{
    return m_code == SQLITE_INTERRUPT;
}

bool DatabaseError::Refused() const
{
    return m_code == SQLITE_AUTH;
}

QString QuoteIdentifier(const QString& name)
{
    // The engine reads an unknown name between double quotes as a text; between backticks it is an error.
    return u'`' + QString(name).replace(u'`', u"``"_qs) + u'`';
}

QString QuoteIdentifiers(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QuoteIdentifier(name);
    return quoted.join(u',');
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void Statement::Bind(const Values& values)
{
    sqlite3_stmt* statement = m_statement.get();
    if (std::ssize(values) != sqlite3_bind_parameter_count(statement))
        throw DatabaseError(SQLITE_RANGE, "the statement has a parameter without a value");

    int place = 0;
    for (const Value& value : values) {
        if (std::visit(Binder{statement, ++place}, value.Stored()) != SQLITE_OK)
            ThrowLastError(sqlite3_db_handle(statement));
    }
}

bool Statement::Step()
{
    const int result = sqlite3_step(m_statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        ThrowLastError(sqlite3_db_handle(m_statement.get()));
    return result == SQLITE_ROW;
}

void Statement::Execute(const Values& values)
{
    const QScopeGuard reset([this] { sqlite3_reset(m_statement.get()); });
    Bind(values);
    while (Step()) {
    }
}

RecordSet Statement::Query(const Values& values)
{
    sqlite3_stmt* statement = m_statement.get();
    const QScopeGuard reset([=] { sqlite3_reset(statement); });
    Bind(values);

    // The first step prepares the statement anew if the schema has changed, so the columns are read after it.
    bool hasRow = Step();
    const int columns = sqlite3_column_count(statement);
    QList<RecordSet::Field> fields;
    for (int column = 0; column < columns; ++column) {
        fields.append({QString::fromUtf8(sqlite3_column_name(statement, column)),
                       FieldTypeOf(QString::fromUtf8(sqlite3_column_decltype(statement, column)))});
    }

    std::vector<Value> cells;
    for (; hasRow; hasRow = Step()) {
        for (int column = 0; column < columns; ++column)
            cells.push_back(ReadColumn(statement, column));
    }
    return {std::move(fields), std::move(cells)};
}

Database::Database()
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(":memory:", &m_handle, flags, nullptr);
    QScopeGuard close([this] { sqlite3_close_v2(m_handle); });
    if (result != SQLITE_OK)
        throw DatabaseError(result, QString::fromUtf8(sqlite3_errstr(result)));

    // A column's DEFAULT can call a function without the authorizer being asked.
    for (const Function banned : kBannedFunctions) {
        sqlite3_create_function(m_handle, banned.name, banned.arguments, SQLITE_UTF8, nullptr, RefuseCall,
                                nullptr, nullptr);
    }
    sqlite3_set_authorizer(m_handle, Authorize, this);

    // Documents have SQLCipher 3's form. That version knows no such pragma and ignores it.
    Execute("PRAGMA cipher_default_compatibility = 3");
    // Temporary tables and sorts would otherwise put a document's contents on disk unencrypted.
    Execute("PRAGMA temp_store = MEMORY");
    close.dismiss();
}

Database::~Database()
{
    sqlite3_close_v2(m_handle);
}

int Database::Authorize(void* self, int action, const char* first, const char* second, const char*,
                        const char*)
{
    const auto allowIf = [](bool allowed) { return allowed ? SQLITE_OK : SQLITE_DENY; };
    if (action == SQLITE_FUNCTION)
        return allowIf(!IsBanned(second));

    switch (static_cast<Database*>(self)->m_trust) {
    case Trust::Full:
        return SQLITE_OK;
    case Trust::ReadOnly:
        return allowIf(action == SQLITE_SELECT || (action == SQLITE_READ && !SameName(first, "Variables")));
    case Trust::Definition:
        if (action == SQLITE_INSERT || action == SQLITE_UPDATE)
            return allowIf(SameName(first, "sqlite_master"));
        return allowIf(action == SQLITE_CREATE_TABLE || action == SQLITE_CREATE_INDEX ||
                       action == SQLITE_READ || action == SQLITE_REINDEX);
    }
    return SQLITE_DENY;
}

Statement Database::Prepare(const QString& sql)
{
    // The engine allows no statement on a connection from within its progress handler.
    if (m_inPass)
        throw DatabaseError(SQLITE_MISUSE, "the database is busy");

    const QByteArray text = sql.toUtf8();
    const char* rest = text.constData();
    const auto prepareNext = [&] {
        sqlite3_stmt* statement = nullptr;
        while (!statement && *rest) { // blanks, comments and ";" prepare to nothing
            if (sqlite3_prepare_v2(m_handle, rest, -1, &statement, &rest) != SQLITE_OK)
                ThrowLastError(m_handle);
        }
        return Statement(statement);
    };

    Statement statement = prepareNext();
    if (!statement.m_statement)
        throw DatabaseError(SQLITE_ERROR, "the statement is empty");
    // Foreign SQL that holds a second statement is refused, as it is when it would do more than read.
    if (prepareNext().m_statement || rest != text.constData() + text.size())
        throw DatabaseError(m_trust == Trust::Full ? SQLITE_ERROR : SQLITE_AUTH,
                            "only one statement is allowed");
    return statement;
}

RecordSet Database::RunReadOnly(const QString& sql, const Values& values)
{
    const QScopedValueRollback trust(m_trust, Trust::ReadOnly);
    Statement statement = Prepare(sql);
    if (sqlite3_column_count(statement.m_statement.get()) == 0) // VACUUM does not ask the authorizer
        throw DatabaseError(SQLITE_AUTH, "not authorized");

    constexpr int kStepsBetweenLooks = 100'000;
    QDeadlineTimer deadline(m_readOnlyTimeLimit);
    const auto hasExpired = [](void* timer) {
        return int{static_cast<QDeadlineTimer*>(timer)->hasExpired()};
    };
    sqlite3_progress_handler(m_handle, kStepsBetweenLooks, hasExpired, &deadline);
    const QScopeGuard unwatch([this] { sqlite3_progress_handler(m_handle, 0, nullptr, nullptr); });
    try {
        return statement.Query(values);
    } catch (const DatabaseError& error) {
        if (error.Code() == SQLITE_INTERRUPT)
            throw DatabaseError(SQLITE_INTERRUPT, "the query took too long and was stopped");
        throw;
    }
}

void Database::ExecuteInPasses(const QString& sql, const std::function<void(qint64)>& pass)
{
    Statement statement = Prepare(sql);
    struct Watch {
        Database& db;
        const std::function<void(qint64)>& pass;
        qint64 steps = 0;
        std::exception_ptr failure = {};
    } watch{*this, pass};

    const auto onPass = [](void* watched) {
        auto& watch = *static_cast<Watch*>(watched);
        watch.steps += kStepsPerPass;
        try {
            const QScopedValueRollback busy(watch.db.m_inPass, true);
            watch.pass(watch.steps);
            return 0;
        } catch (...) {
            watch.failure = std::current_exception();
            return 1; // interrupts the statement
        }
    };
    sqlite3_progress_handler(m_handle, kStepsPerPass, onPass, &watch);
    const QScopeGuard unwatch([this] { sqlite3_progress_handler(m_handle, 0, nullptr, nullptr); });
    try {
        statement.Execute({});
    } catch (const DatabaseError&) {
        if (watch.failure)
            std::rethrow_exception(watch.failure);
        throw;
    }
}

void Database::ExecuteDefinition(const QString& sql)
{
    if (!sql.startsWith(u"CREATE ", Qt::CaseInsensitive))
        throw DatabaseError(SQLITE_AUTH, "not authorized");
    const QScopedValueRollback trust(m_trust, Trust::Definition);
    Execute(sql);
}

RowId Database::LastRowId() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

int Database::RowsChanged() const
{
    return sqlite3_changes(m_handle);
}

bool Database::InTransaction() const
{
    return sqlite3_get_autocommit(m_handle) == 0;
}

QList<ColumnSchema> Database::FieldSchema(const QString& table)
{
    QList<ColumnSchema> columns;
    for (const Record row : Query("PRAGMA table_info(" + QuoteIdentifier(table) + ")")) {
        const Value& declaredDefault = row["dflt_value"];
        columns.append(
            {.ColumnName = row["name"].Text(),
             .DeclaredType = row["type"].Text(),
             .Type = FieldTypeOf(row["type"].Text()),
             .NotNull = row["notnull"].Int() != 0,
             .IsPrimary = row["pk"].Int() != 0,
             .Default = declaredDefault.IsNull() ? std::nullopt : std::optional(declaredDefault.Text())});
    }
    return columns;
}

std::optional<ColumnSchema> Database::FindColumn(const QString& table, const QString& column)
{
    for (const ColumnSchema& schema : FieldSchema(table)) {
        if (EqualsNoCase(schema.ColumnName, column))
            return schema;
    }
    return std::nullopt;
}

Transaction::Transaction(Database& db) : m_db(db), m_outermost(!db.InTransaction())
{
    m_db.Execute("SAVEPOINT change");
}

Transaction::~Transaction()
{
    // After some failures, a full disk among them, the engine has rolled back by itself.
    if (m_committed || !m_db.InTransaction())
        return;
    if (m_outermost) {
        ExecuteQuietly(m_db, "ROLLBACK");
    } else {
        ExecuteQuietly(m_db, "ROLLBACK TO change");
        ExecuteQuietly(m_db, "RELEASE change");
    }
}

void Transaction::Commit()
{
    m_db.Execute("RELEASE change");
    m_committed = true;
}

void RefuseTooLongPath(const QString& path)
{
    const qsizetype bytes = QFile::encodeName(UntidiedAbsolutePath(path)).size();
    if (bytes > kLongestEnginePath)
        throw FileError(
            path,
            u"Its path is %1 bytes long, and a document's path may have at most %2 bytes."_qs.arg(bytes).arg(
                kLongestEnginePath));
}

Attachment::Attachment(Database& db, QString schema, const QString& path, const QString& key, Access access)
    : m_db(db), m_schema(std::move(schema))
{
    RefuseSpecialFile(path);
    RefuseTooLongPath(path);
    // Only a URI can say that a missing file is not to be created.
    const QByteArray location = QFile::encodeName(UntidiedAbsolutePath(path)).toPercentEncoding("/");
    const QString uri =
        "file://" + QString::fromLatin1(location) + (access == Access::Read ? "?mode=ro" : "?mode=rw");
    m_db.Execute("ATTACH ? AS " + QuoteIdentifier(m_schema) + " KEY ?", uri, key);
}

Attachment::~Attachment()
{
    ExecuteQuietly(m_db, "DETACH " + QuoteIdentifier(m_schema));
}

} // namespace quillory
