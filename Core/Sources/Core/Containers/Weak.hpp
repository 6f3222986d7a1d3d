#pragma once

#include <memory>

namespace Core {

// A box that refers to an object without owning it.
template <class T>
class Weak {
public:
    static std::shared_ptr<Weak> create(const std::shared_ptr<T>& object) {
        return std::shared_ptr<Weak>(new Weak(object));
    }

    // The object while it is still alive, else null.
    std::shared_ptr<T> value() const { return value_.lock(); }

protected:
    explicit Weak(const std::shared_ptr<T>& object) : value_(object) {}

private:
    std::weak_ptr<T> value_;
};

}  // namespace Core
