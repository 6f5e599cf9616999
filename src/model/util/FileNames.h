// Names for new files and web pages, and emptying a folder.
#pragma once

#include <QString>

namespace quillory {

namespace Globals {

// The name itself, or with the first number that is free in the folder: Untitled, Untitled1, ...
QString GetNewFileName(const QString& name, const QString& folder);

// Deletes all that it can inside the folder. A symbolic link is deleted, never followed.
void DeleteFilesFromFolder(const QString& folder);

} // namespace Globals

namespace QuilloryGlobals {

// A name reduced to what is safe in a file name and a link; it may come out empty.
QString GetValidWebName(const QString& name);

} // namespace QuilloryGlobals

} // namespace quillory
