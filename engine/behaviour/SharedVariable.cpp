#include "engine/behaviour/SharedVariable.h"

#include <typeinfo>

namespace engine::bt {

// Compares exact dynamic types, so a derived class does not match its base.
bool SharedVariable::sameType(const SharedVariable& other) const {
    const SharedVariable& self = *this;
    return typeid(self) == typeid(other);
}

} // namespace engine::bt
