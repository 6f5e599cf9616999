// The documents that File > Open Recent offers, and the file that keeps them between runs.
#pragma once

#include <QStringList>

namespace quillory::RecentFilesMgr {

// Absolute paths as they were given, links and all, newest first.
const QStringList& Items();

// Puts the file at the top. The oldest entry makes room for a sixteenth.
void Add(const QString& file);
void Remove(const QString& file);
void Clear();

// Neither reports a failure: the list is a convenience. Of a damaged file, Load() keeps what can be read.
void Load();
void Save();

} // namespace quillory::RecentFilesMgr
