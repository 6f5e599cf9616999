// The menu entries that stand for recent documents and for open windows.
#pragma once

#include "toolkit/MenuBar.h"

namespace quillory {

// Drops the documents that have vanished. An entry hands its file to the application as a QFileOpenEvent,
// unless a window has it open already.
QList<DynamicMenuItem> RecentMenuItems();

QList<DynamicMenuItem> WindowMenuItems();

namespace QuilloryGlobals {

// Whether a document window has the file open. That window comes to the front.
bool IsFileOpen(const QString& file);

} // namespace QuilloryGlobals

} // namespace quillory
