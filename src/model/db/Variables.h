// A document's named settings, in its table Variables. Names are told apart by letter case.
#pragma once

#include "platform/Database.h"

#include <QRect>

namespace quillory::DatabaseGlobals {

// The default applies unless exactly one row has the name.
QString GetVariable(Database& db, const QString& name, const QString& defaultValue = {});
int GetVariableInt(Database& db, const QString& name, int defaultValue);
bool GetVariableBool(Database& db, const QString& name, bool defaultValue);

// A window's `current` bounds, each replaced by the stored one if that fits the screen's `available` area.
QRect GetVariableBounds(Database& db, const QString& name, QRect current, QRect available);

bool HasVariable(Database& db, const QString& name);

void SetVariable(Database& db, const QString& name, const QString& value);
void SetVariableInt(Database& db, const QString& name, int value);
void SetVariableBool(Database& db, const QString& name, bool value);
void SetVariableBounds(Database& db, const QString& name, QRect bounds);

void DeleteVariable(Database& db, const QString& name);

} // namespace quillory::DatabaseGlobals
