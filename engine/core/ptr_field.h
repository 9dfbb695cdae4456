#pragma once

#include <typeindex>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

// Handles in field lists: written and read through the context's resolver (scene files, clones).
// None writes null; without a resolver (saves) a handle writes null and reading one is an error.
template <class T>
struct FieldCodec<Ptr<T>> {
    static Json write(const Ptr<T>& handle, FieldContext& ctx) {
        T* target = handle.get();
        if (!target || !ctx.resolver) return nullptr;
        return ctx.resolver->describe(dynamic_cast<const Reflected*>(target));
    }

    static bool read(const Json& value, Ptr<T>& out, FieldContext& ctx) {
        if (value.is_null()) {
            out = nullptr;
            return true;
        }
        if (!ctx.resolver) {
            ctx.error("a reference cannot be read here");
            return false;
        }
        const TypeInfo* info = TypeRegistry::find(std::type_index(typeid(T)));
        Reflected* target = ctx.resolver->resolve(value, info ? std::string_view(info->fullName) : "", ctx);
        if (!target) return false;
        T* typed = dynamic_cast<T*>(target);
        // A reference to an object stands for its first component of the field's type.
        if (!typed) {
            if (auto* object = dynamic_cast<GameObject*>(target)) typed = object->getComponent<T>();
        }
        if (!typed) {
            ctx.error("the reference " + dumpJson(value) + " names no " + (info ? info->fullName : std::string("object of this type")));
            return false;
        }
        out = Ptr<T>(typed);
        return true;
    }
};

}  // namespace engine
