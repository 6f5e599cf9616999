#include "widgets/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace quillory {
namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget& field, std::function<bool(QChar)> accepts)
        : QObject(&field), m_accepts(std::move(accepts))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const QString text = key.text();
        const bool typesCharacter = !text.isEmpty() && text.front().category() != QChar::Other_Control &&
                                    !key.modifiers().testFlag(Qt::ControlModifier);
        return typesCharacter && !m_accepts(text.front());
    }

private:
    std::function<bool(QChar)> m_accepts;
};

} // namespace

void FilterTypedCharacters(QWidget& field, std::function<bool(QChar)> accepts)
{
    field.installEventFilter(new KeyFilter(field, std::move(accepts)));
}

} // namespace quillory
