// What every test includes: the frameworks, and readable output for Qt's texts.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

QT_END_NAMESPACE

namespace quillory {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(HasText, part, "holds " + testing::PrintToString(part))
{
    return arg.contains(part);
}

} // namespace quillory
