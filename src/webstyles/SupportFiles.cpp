#include "webstyles/SupportFiles.h"

#include "model/Resources.h"
#include "model/db/Variables.h"

namespace quillory::SupportFiles {

QString Name(SupportFile file)
{
    return file == SupportFile::ReportTemplate ? "ReportTemplate.htm" : "MasterStyles.css";
}

QString DefaultText(SupportFile file)
{
    return file == SupportFile::ReportTemplate ? Resources::ReportTemplate() : Resources::MasterStyles();
}

QString Text(Database& db, SupportFile file)
{
    return DatabaseGlobals::GetVariable(db, Name(file), DefaultText(file));
}

void Store(Database& db, SupportFile file, const QString& text)
{
    DatabaseGlobals::SetVariable(db, Name(file), text);
}

QString Inlined(const QString& styleSheet)
{
    return QString(styleSheet).replace(u"</"_qs, u"<\\/"_qs);
}

void RestoreDefaults(Database& db)
{
    Transaction transaction(db);
    for (const SupportFile file : kSupportFiles) {
        const QString text = DefaultText(file);
        if (text.isEmpty())
            throw Error("Nothing was restored, because Quillory's file " + Name(file) + " is missing.");
        Store(db, file, text);
    }
    transaction.Commit();
}

} // namespace quillory::SupportFiles
