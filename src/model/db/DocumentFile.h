// The two copies between a document's encrypted file and memory.
#pragma once

#include "platform/Database.h"

#include <memory>

namespace quillory::DatabaseGlobals {

bool IsUnencrypted(const QString& path);

// Every table and index of the file, which is only read. Throws DatabaseError.
std::unique_ptr<Database> CopyToMemory(const QString& path);

// Replaces the file by an encrypted copy of the database, whole or not at all. Throws FileError.
void CopyToDisk(Database& db, const QString& path);

} // namespace quillory::DatabaseGlobals
