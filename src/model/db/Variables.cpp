#include "model/db/Variables.h"

#include "model/util/Strings.h"
#include "platform/Numbers.h"

namespace quillory::DatabaseGlobals {

QString GetVariable(Database& db, const QString& name, const QString& defaultValue)
{
    const RecordSet rows = db.Query("SELECT Value FROM Variables WHERE Name = ?", name);
    return rows.RecordCount() == 1 ? rows.At(0, 0).Text() : defaultValue;
}

int GetVariableInt(Database& db, const QString& name, int defaultValue)
{
    return LeadingInt(GetVariable(db, name, Globals::Str(defaultValue)));
}

bool GetVariableBool(Database& db, const QString& name, bool defaultValue)
{
    return Globals::boolvalue(GetVariable(db, name, Globals::boolStr(defaultValue)));
}

QRect GetVariableBounds(Database& db, const QString& name, QRect current, QRect available)
{
    const QString text = GetVariable(db, name);
    if (text.isEmpty())
        return current;

    const QRect stored = Globals::BoundsFromText(text);
    if (stored.top() >= available.top() && stored.top() <= available.bottom())
        current.moveTop(stored.top());
    if (stored.left() >= available.left() && stored.left() <= available.right())
        current.moveLeft(stored.left());
    if (stored.width() <= available.width() - stored.left())
        current.setWidth(stored.width());
    if (stored.height() <= available.height() - stored.top())
        current.setHeight(stored.height());
    return current;
}

bool HasVariable(Database& db, const QString& name)
{
    return !db.Query("SELECT 1 FROM Variables WHERE Name = ?", name).IsEmpty();
}

void SetVariable(Database& db, const QString& name, const QString& value)
{
    db.Execute("UPDATE Variables SET Value = ? WHERE ID = (SELECT min(ID) FROM Variables WHERE Name = ?)",
               value, name);
    if (db.RowsChanged() == 0)
        db.Execute("INSERT INTO Variables (Name, Value) VALUES (?, ?)", name, value);
}

void SetVariableInt(Database& db, const QString& name, int value)
{
    SetVariable(db, name, Globals::Str(value));
}

void SetVariableBool(Database& db, const QString& name, bool value)
{
    SetVariable(db, name, Globals::boolStr(value));
}

void SetVariableBounds(Database& db, const QString& name, QRect bounds)
{
    SetVariable(db, name, Globals::BoundsText(bounds));
}

void DeleteVariable(Database& db, const QString& name)
{
    db.Execute("DELETE FROM Variables WHERE Name = ?", name);
}

} // namespace quillory::DatabaseGlobals
