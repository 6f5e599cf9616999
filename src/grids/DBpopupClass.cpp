#include "grids/DBpopupClass.h"

namespace quillory {

void DBpopupClass::PopulatePopup(const RecordSet& records, const QString& prefix)
{
    id.clear();
    link.clear();
    QStringList texts;
    for (const Record record : records) {
        id << record[0].Id();
        link << prefix + record[0].Text();
        texts << record[1].Text();
    }
    DeleteAllRows();
    AddRows(texts);
}

} // namespace quillory
