#pragma once
// A control array: like controls under one name, each with its index; the events of every element
// reach one handler that is given the index.
#include <functional>
#include <map>
#include <memory>

#include "platform/control.h"
#include "platform/errors.h"

namespace vb {

template <class T>
class ControlArray {
public:
    // Elements first..last, each made in `container` with the given index.
    ControlArray(Form& form, Control* container, const QString& name, int first, int last) {
        for (int i = first; i <= last; ++i) {
            auto element = std::make_unique<T>(form, container, name, i);
            wire(*element, i);
            elements_.emplace(i, std::move(element));
        }
    }

    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) throw RuntimeError(errSubscript, QString::number(index));
        return *it->second;
    }
    int Count() const { return int(elements_.size()); }
    template <class F>
    void forEach(F f) const {
        for (const auto& [index, element] : elements_) f(*element);
    }

    std::function<void(int Index)> Click;
    std::function<void(int Index, int Button, int Shift, int X, int Y)> MouseDown, MouseUp, MouseMove;

private:
    void wire(T& element, int index) {
        element.Click = [this, index] { if (Click) Click(index); };
        element.MouseDown = [this, index](int b, int s, int x, int y) { if (MouseDown) MouseDown(index, b, s, x, y); };
        element.MouseUp = [this, index](int b, int s, int x, int y) { if (MouseUp) MouseUp(index, b, s, x, y); };
        element.MouseMove = [this, index](int b, int s, int x, int y) { if (MouseMove) MouseMove(index, b, s, x, y); };
    }
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace vb
