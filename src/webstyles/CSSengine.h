// A style sheet as a list of rules that can be looked up, edited and written back without loss.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace quillory {

struct StyleDeclaration {
    QString property;
    QString value;
    QString comments = {}; // those in front of it, with their markers

    bool operator==(const StyleDeclaration&) const = default;
};

// One plain rule: a selector and its declarations.
struct StyleClass {
    QString name;
    QList<StyleDeclaration> declarations = {};
    QString comment = {};         // the one just above the rule, without its markers
    QString closingComments = {}; // those after the last declaration, with their markers
    QString textBefore = {};      // whatever is no plain rule: @import, @media, further comments

    bool operator==(const StyleClass&) const = default;
};

// Any text can be read. Indexes count from 0 and must name a rule or declaration that exists.
class CSSengine {
public:
    CSSengine() = default;
    explicit CSSengine(const QString& text) { LoadStylesFromText(text); }

    void LoadStylesFromText(const QString& text);
    QString SaveStylesToString() const;

    const QList<StyleClass>& styles() const { return m_styles; }

    // The last such declaration of the first such rule that has one, whatever the letter case; else empty.
    QString ReturnStyleValue(const QString& style, const QString& property) const;

    void AddStyle(const QString& name);
    void DeleteStyle(int style);
    void AddProperty(int style, const QString& property, const QString& value);
    void DeleteProperty(int style, int property);
    void ChangePropertyValue(int style, int property, const QString& value);

    enum class Kind { Other = 0, Color = 1 };
    static Kind ValueType(const QString& value);

    static QString ColorToHtmlHex(const QColor& color);

    // The first #RGB or #RRGGBB of a value such as "1px solid #000000"; invalid when there is none.
    static QColor HtmlHexToColor(const QString& value);

    // The value with another colour in the place of its "#" token.
    static QString ReplaceColor(QString value, const QColor& color);

private:
    QList<StyleClass> m_styles;
    QString m_textAfter; // what follows the last plain rule
};

} // namespace quillory
