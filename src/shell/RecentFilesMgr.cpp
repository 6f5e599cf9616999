#include "shell/RecentFilesMgr.h"

#include "platform/Files.h"

#include <QDataStream>
#include <QFileInfo>

#include <algorithm>

// The file holds the entries oldest first. Each is the document's name behind one length byte, for
// information only, and then its path behind a big-endian 32-bit length.
namespace quillory::RecentFilesMgr {
namespace {

constexpr qsizetype kMaxItems = 15;
constexpr qsizetype kMaxNameBytes = 255;

QStringList items;

QString ItemsFile()
{
    return ChildPath(PreferencesFolder(), "Quillory Recent Items");
}

void ReadEntries(const QByteArray& bytes)
{
    QDataStream in(bytes);
    while (!in.atEnd()) {
        quint8 nameSize = 0;
        qint32 pathSize = 0;
        in >> nameSize;
        in.skipRawData(nameSize);
        in >> pathSize;
        if (in.status() != QDataStream::Ok || pathSize < 0 || pathSize > in.device()->bytesAvailable())
            return;

        const QString path = QString::fromUtf8(in.device()->read(pathSize));
        if (path.startsWith(u'/') && !path.contains(QChar::Null))
            items.prepend(path);
    }
}

} // namespace

const QStringList& Items()
{
    return items;
}

void Add(const QString& file)
{
    const QString path = UntidiedAbsolutePath(file);
    items.removeAll(path);
    items.prepend(path);
    items.resize(std::min(items.size(), kMaxItems));
}

void Remove(const QString& file)
{
    items.removeOne(file);
}

void Clear()
{
    items.clear();
}

void Load()
{
    Clear();
    try {
        ReadEntries(ReadFile(ItemsFile()));
    } catch (const FileError&) {
        // The first run has no file.
    }
}

void Save()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
        const QByteArray name = QFileInfo(items[index]).fileName().toUtf8().left(kMaxNameBytes);
        const QByteArray path = items[index].toUtf8();
        out << static_cast<quint8>(name.size());
        out.device()->write(name);
        out << static_cast<qint32>(path.size());
        out.device()->write(path);
    }
    try {
        ReplaceFile(ItemsFile(), bytes);
    } catch (const FileError&) {
        // The list of the run before stays.
    }
}

} // namespace quillory::RecentFilesMgr
