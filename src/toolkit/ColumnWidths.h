// The width expressions of a list's columns, and the pixels that they come to.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillory {

struct ColumnWidth {
    enum class Unit { Pixels, Percent, Share };

    double amount = 1;
    Unit unit = Unit::Share;

    // "40", "25%" or "2*". A blank and a bare "*" are one share.
    static ColumnWidth FromText(QStringView expression);
    QString Text() const;

    bool IsHidden() const { return amount <= 0; }
};

// Shares divide what the other columns leave of `available`, but get no less than `smallestShare` pixels.
QList<int> LayOutColumns(const QStringList& expressions, int available, int smallestShare);

// The expressions after the user has dragged one column, now laid out as `actual`, to a new width. Each keeps
// its form; a share takes its pixels from the next share.
QStringList WithColumnDragged(QStringList expressions, QList<int> actual, int available, int column,
                              int width);

} // namespace quillory
