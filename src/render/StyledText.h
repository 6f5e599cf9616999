// Text in runs of one style each, and the XML form in which documents keep it.
#pragma once

#include "toolkit/print/TextStyle.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillory {

struct StyleRun {
    QString text;
    TextStyle style = {};

    bool operator==(const StyleRun&) const = default;
};

struct StyledText {
    QList<StyleRun> runs = {};

    // Text in the default style.
    static StyledText Plain(const QString& text) { return {{{text}}}; }

    QString Text() const;
    TextStyle FirstStyle() const; // that of the first character

    bool operator==(const StyledText&) const = default;
};

namespace XMLStyledText {

// A run in `defaultFont` is written without its font, and reads back with an empty one. No text gives "".
QString ToString(const StyledText& text, const QString& defaultFont);

// Nothing for a text that is not well-formed or holds no run.
std::optional<StyledText> LoadStyleFromString(const QString& xml);

} // namespace XMLStyledText

} // namespace quillory
