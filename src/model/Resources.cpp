#include "model/Resources.h"

#include "platform/Files.h"

#include <QHash>

namespace quillory::Resources {

QString Text(const QString& fileName)
{
    static QHash<QString, QString> texts;
    if (!texts.contains(fileName)) {
        QFile file(ChildPath(ResourcesFolder(), fileName));
        texts[fileName] = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    return texts[fileName];
}

} // namespace quillory::Resources
