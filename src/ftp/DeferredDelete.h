// Ownership for objects whose own signals may lead to their being dropped.
#pragma once

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace quillory {

// When the last holder lets go, the object waits for the event loop, since Qt may still be inside one of its
// sockets. Its handlers hold it too, so that an event loop nested in one of them cannot delete it either.
template <typename Object, typename... Args>
std::shared_ptr<Object> MakeDeferred(Args&&... args)
{
    return {new Object(std::forward<Args>(args)...), [](Object* object) {
                object->setParent(QCoreApplication::instance()); // in case no event loop runs again
                object->deleteLater();
            }};
}

} // namespace quillory
