#include "toolkit/MenuDispatch.h"

#include "platform/Command.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <list>
#include <map>

namespace quillory {
namespace {

struct Registration {
    QPointer<QObject> owner;
    bool needsFocus;
    MenuBinding binding;
};

// A list, so that the reference handed to the caller stays valid.
std::list<Registration>& RegistrationsOf(const QString& item)
{
    static std::map<QString, std::list<Registration>> registrations;
    std::list<Registration>& list = registrations[item];
    list.remove_if([](const Registration& registration) { return !registration.owner; });
    return list;
}

QWidget* WindowOf(QObject* object)
{
    while (object && !object->isWidgetType())
        object = object->parent();
    return object ? static_cast<QWidget*>(object)->window() : nullptr;
}

struct PutOffBinding {
    QPointer<QObject> owner;
    std::function<void()> bind;
};

std::list<PutOffBinding>& PutOffBindings()
{
    static std::list<PutOffBinding> bindings;
    bindings.remove_if([](const PutOffBinding& binding) { return !binding.owner; });
    return bindings;
}

void BindWhatWasPutOff(QWidget* window)
{
    std::list<PutOffBinding>& all = PutOffBindings();
    std::list<PutOffBinding> due;
    for (auto binding = all.begin(); binding != all.end();) {
        const auto next = std::next(binding);
        if (WindowOf(binding->owner) == window)
            due.splice(due.end(), all, binding);
        binding = next;
    }
    for (const PutOffBinding& binding : due) {
        if (binding.owner)
            binding.bind();
    }
}

// clang-format off
bool HasSelection(const QLineEdit* field) { return field->hasSelectedText(); }
bool HasSelection(const QTextEdit* field) { return field->textCursor().hasSelection(); }
void DeleteSelection(QLineEdit* field)    { field->del(); }
void DeleteSelection(QTextEdit* field)    { field->textCursor().removeSelectedText(); }
// clang-format on

template <typename Field>
std::optional<MenuBinding> EditBinding(Field* field, const QString& item)
{
    // These act on what is being typed, so it must not be committed first.
    const auto binding = [](bool enabled, const std::function<void()>& handler) {
        return MenuBinding{.handler = handler, .enabled = [=] { return enabled; }, .commitsEdits = false};
    };
    const bool writable = !field->isReadOnly();

    if (item == u"EditCut")
        return binding(writable && HasSelection(field), [=] { field->cut(); });
    if (item == u"EditCopy")
        return binding(HasSelection(field), [=] { field->copy(); });
    if (item == u"EditPaste")
        return binding(writable, [=] { field->paste(); });
    if (item == u"EditClear")
        return binding(writable && HasSelection(field), [=] { DeleteSelection(field); });
    if (item == u"EditSelectAll")
        return binding(true, [=] { field->selectAll(); });
    return std::nullopt;
}

std::optional<MenuBinding> TextFieldBinding(QWidget* widget, const QString& item)
{
    if (const auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return EditBinding(line, item);
    if (auto* area = qobject_cast<QTextEdit*>(widget))
        return EditBinding(area, item);
    return std::nullopt;
}

// Copies, in the order in which they are asked: a handler may destroy its owner.
std::vector<MenuBinding> Candidates(QWidget* window, const QString& item)
{
    if (window)
        BindWhatWasPutOff(window);

    std::vector<MenuBinding> candidates;
    const auto collect = [&](bool needsFocus, const auto& isOwner) {
        for (const Registration& registration : RegistrationsOf(item)) {
            if (registration.needsFocus == needsFocus && isOwner(registration.owner.data()))
                candidates.push_back(registration.binding);
        }
    };

    if (window) {
        QWidget* focus = window->focusWidget();
        if (focus && !focus->isVisibleTo(window))
            focus = nullptr;
        for (QWidget* widget = focus; widget; widget = widget == window ? nullptr : widget->parentWidget()) {
            collect(true, [&](const QObject* owner) { return owner == widget; });
            if (const std::optional<MenuBinding> binding = TextFieldBinding(widget, item))
                return candidates.empty() ? std::vector{*binding} : candidates;
        }
        collect(false, [&](const QObject* owner) { return owner == window; });
        collect(false, [&](QObject* owner) { return owner != window && WindowOf(owner) == window; });
    }
    if (!window || !window->isModal())
        collect(false, [](QObject* owner) { return !WindowOf(owner); });
    return candidates;
}

const MenuBinding* FirstEnabled(const std::vector<MenuBinding>& candidates, bool autoEnable)
{
    const auto found = std::ranges::find_if(candidates, [&](const MenuBinding& binding) {
        return binding.enabled ? binding.enabled() : autoEnable;
    });
    return found == candidates.end() ? nullptr : &*found;
}

} // namespace

MenuBinding& MenuBinding::EnabledWhen(std::function<bool()> condition)
{
    enabled = std::move(condition);
    return *this;
}

MenuBinding& MenuBinding::CheckedWhen(std::function<bool()> condition)
{
    checked = std::move(condition);
    return *this;
}

MenuBinding& MenuBinding::Captioned(std::function<QString()> text)
{
    caption = std::move(text);
    return *this;
}

MenuBinding& BindMenu(QObject* owner, const QString& item, std::function<void()> handler)
{
    return RegistrationsOf(item).emplace_back(Registration{owner, false, {std::move(handler)}}).binding;
}

void BindMenusOnDemand(QObject* owner, std::function<void()> bind)
{
    PutOffBindings().push_back({owner, std::move(bind)});
}

MenuBinding& BindFocusedMenu(QWidget* control, const QString& item, std::function<void()> handler)
{
    return RegistrationsOf(item).emplace_back(Registration{control, true, {std::move(handler)}}).binding;
}

MenuItemState StateOfMenuItem(QWidget* window, const QString& item, bool autoEnable)
{
    const std::vector<MenuBinding> candidates = Candidates(window, item);
    if (candidates.empty())
        return {};

    const MenuBinding* enabled = FirstEnabled(candidates, autoEnable);
    const MenuBinding& binding = enabled ? *enabled : candidates.front();
    MenuItemState state{.enabled = enabled != nullptr};
    if (binding.checked)
        state.checked = binding.checked();
    if (binding.caption)
        state.caption = binding.caption();
    return state;
}

bool DispatchMenuItem(QWidget* window, const QString& item, bool autoEnable)
{
    const std::vector<MenuBinding> candidates = Candidates(window, item);
    const MenuBinding* binding = nullptr;
    Guarded([&] { binding = FirstEnabled(candidates, autoEnable); });
    if (binding)
        (binding->commitsEdits ? RunCommand : Guarded)(binding->handler);
    return binding != nullptr;
}

} // namespace quillory
