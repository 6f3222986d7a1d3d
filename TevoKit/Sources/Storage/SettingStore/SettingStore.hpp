#pragma once

#include <any>
#include <type_traits>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/SettingStore/ReadableSettingStore.hpp"

namespace TevoKit {

// Reads and changes settings. Settings are told apart by key alone: two settings of one key and different
// types share one entry.
//
//   store->update(onboarded, true);
//   bool was = store->remove(onboarded);
class TEVOKIT_API SettingStore : public ReadableSettingStore {
public:
    // The value holds the setting's type.
    virtual void updateErased(const AnySetting& setting, std::any value) = 0;
    virtual void removeAll() = 0;
    // Removes the stored value and returns a value of the setting's type (which one is each store's rule).
    virtual std::any removeErased(const AnySetting& setting) = 0;

    template <class T>
    void update(const Setting<T>& setting, std::type_identity_t<T> to) {
        updateErased(AnySetting(setting), std::any(std::move(to)));
    }
    template <class T>
    T remove(const Setting<T>& setting) {
        return std::any_cast<T>(removeErased(AnySetting(setting)));
    }
};

}  // namespace TevoKit
