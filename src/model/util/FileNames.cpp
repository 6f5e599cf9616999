#include "model/util/FileNames.h"

#include "model/Document.h"

#include <QDir>

namespace quillory {

QString Globals::GetNewFileName(const QString& name, const QString& folder)
{
    constexpr int kLastNumber = 999;
    const qsizetype extension =
        name.endsWith(kDocumentExtension, Qt::CaseInsensitive) ? kDocumentExtension.size() : 0;

    QString candidate = name;
    for (int number = 1; number <= kLastNumber && QDir(folder).exists(candidate); ++number)
        candidate = name.chopped(extension) + QString::number(number) + name.last(extension);
    return candidate;
}

void Globals::DeleteFilesFromFolder(const QString& folder)
{
    // To QDir an empty path is the working folder.
    if (folder.isEmpty() || QFileInfo(folder).isSymbolicLink())
        return;

    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymbolicLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

QString QuilloryGlobals::GetValidWebName(const QString& name)
{
    QString webName;
    for (const QChar c : name) {
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-')
            webName += c;
        else if (c == u'/' || c == u'(' || c == u'_')
            webName += u'_';
    }
    return webName;
}

} // namespace quillory
