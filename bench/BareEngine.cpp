#include "bench/BareEngine.h"

#include "model/Preferences.h"
#include "model/db/SqlText.h"
#include "platform/Files.h"

#include <sqlite3.h>

namespace quillory::bench {
namespace {

void Execute(sqlite3* handle, const QString& sql)
{
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(handle)));
}

QString Literal(const QString& text)
{
    return u'\'' + DatabaseGlobals::EscapeSQLData(text) + u'\'';
}

sqlite3* Open(const QString& location)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3_open_v2(location.toUtf8().constData(), &handle, flags, nullptr);
    Execute(handle, "PRAGMA cipher_default_compatibility = 3");
    return handle;
}

} // namespace

BareEngine::BareEngine(const QString& file)
{
    // The engine copies only out of a connection's main database, so two connections share the memory.
    const QString memory = u"file:bare%1?mode=memory&cache=shared"_qs.arg(reinterpret_cast<quintptr>(this));
    m_handle = Open(memory);

    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> disk(Open(file), sqlite3_close);
    Execute(disk.get(), "PRAGMA key = " + Literal(Globals::DocumentKey()));
    Execute(disk.get(), "ATTACH " + Literal(memory) + " AS memory KEY ''; SELECT sqlcipher_export('memory')");
    Run("PRAGMA temp_store = MEMORY");
}

BareEngine::~BareEngine()
{
    sqlite3_close(m_handle);
}

void BareEngine::Run(const QString& sql)
{
    Execute(m_handle, sql);
}

void BareEngine::SaveAs(const QString& file)
{
    ReplacementFile copy(file);
    Run("ATTACH " + Literal(copy.Path()) + " AS disk KEY " + Literal(Globals::DocumentKey()));
    Run("PRAGMA disk.journal_mode = OFF; PRAGMA disk.synchronous = OFF; SELECT sqlcipher_export('disk'); "
        "DETACH disk");
    copy.Commit();
}

} // namespace quillory::bench
