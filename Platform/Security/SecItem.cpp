/*
 * Carries out keychain add, update, copy and delete through a Keyring opened for each operation.
 * Arguments are checked first, so bad ones give errSecParam without touching the service. guarded
 * then opens the default collection, runs the operation's body and turns a KeyringFailure into its
 * status. Attribute sets for lookups come in two kinds: searched leaves absent fields out, so they
 * match anything, while identity writes them as empty texts, so they match only items stored with
 * empty ones.
 */
#include "Platform/Security/SecItem.hpp"

#include <algorithm>
#include <array>
#include <atomic>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Security/Keyring.hpp"

namespace Security {
namespace {

constexpr std::array accessibilities = {
    kSecAttrAccessibleWhenUnlocked, kSecAttrAccessibleAfterFirstUnlock, kSecAttrAccessibleWhenUnlockedThisDeviceOnly,
    kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly, kSecAttrAccessibleWhenPasscodeSetThisDeviceOnly};

bool isAccessibility(std::string_view text) {
    return std::ranges::find(accessibilities, text) != accessibilities.end();
}

// The class is required because searched and identity read it without a check. An absent
// accessibility passes, but a present one must be in the table above, so an empty text is refused.
bool isValidQuery(const KeychainAttributes& attributes) {
    return attributes.itemClass && (!attributes.accessible || isAccessibility(*attributes.accessible));
}

// Only what an item keeps besides its identity may change: renaming an item is not needed here.
bool isValidChange(const KeychainAttributes& change) {
    bool identityKept = !change.itemClass && !change.service && !change.account && !change.accessGroup;
    bool changesSomething = change.valueData || change.label || change.accessible;
    return identityKept && changesSomething && (!change.accessible || isAccessibility(*change.accessible));
}

// The attributes an item is found by; absent ones match anything.
Keyring::Attributes searched(const KeychainAttributes& query) {
    Keyring::Attributes result{{KeyringAttribute::itemClass, std::string(rawValue(*query.itemClass))}};
    for (const auto& [key, value] :
         {std::pair{KeyringAttribute::service, &query.service}, std::pair{KeyringAttribute::account, &query.account},
          std::pair{KeyringAttribute::accessGroup, &query.accessGroup},
          std::pair{KeyringAttribute::accessible, &query.accessible}}) {
        // Only present fields go in. A query with just the service "mail" searches by class and
        // service and so finds every account under it.
        if (*value) result.emplace(key, **value);
    }
    return result;
}

// What makes an item unique: two items never share class, service, account and access group.
Keyring::Attributes identity(const KeychainAttributes& item) {
    return {{KeyringAttribute::itemClass, std::string(rawValue(*item.itemClass))},
            {KeyringAttribute::service, item.service.value_or("")},
            {KeyringAttribute::account, item.account.value_or("")},
            {KeyringAttribute::accessGroup, item.accessGroup.value_or("")}};
}

// Writes the default accessibility out, so a later query for it also finds items that were added
// without one.
Keyring::Attributes stored(const KeychainAttributes& item) {
    auto result = identity(item);
    result.emplace(KeyringAttribute::accessible, item.accessible.value_or(std::string(kSecAttrAccessibleWhenUnlocked)));
    return result;
}

std::string attribute(const Keyring::Item& item, const char* key) {
    auto found = item.attributes.find(key);
    return found == item.attributes.end() ? std::string() : found->second;
}

// The item's attributes of our schema, without those the service adds.
Keyring::Attributes ownAttributes(const Keyring::Item& item) {
    Keyring::Attributes result;
    for (const char* key : KeyringAttribute::all) result.emplace(key, attribute(item, key));
    return result;
}

// Fills only what the query asked for; when it asked for neither attributes nor data, the entry
// stays empty but still stands for a match. Texts absent when the item was added come back as ""
// rather than nullopt.
KeychainAttributes returned(const Keyring::Item& item, const KeychainQuery& query) {
    KeychainAttributes result;
    if (query.returnAttributes) {
        result.itemClass = itemClassFromRawValue(attribute(item, KeyringAttribute::itemClass));
        result.service = attribute(item, KeyringAttribute::service);
        result.account = attribute(item, KeyringAttribute::account);
        result.accessGroup = attribute(item, KeyringAttribute::accessGroup);
        result.accessible = attribute(item, KeyringAttribute::accessible);
        result.label = item.label;
    }
    if (query.returnData) result.valueData = item.secret;
    return result;
}

// The label is not one of the schema's attributes, so the service cannot search by it and it is
// compared here afterwards.
std::vector<Keyring::Item> matches(const Keyring& keyring, const KeychainAttributes& query, bool loadSecrets) {
    auto items = keyring.search(searched(query), loadSecrets);
    if (query.label) std::erase_if(items, [&](const Keyring::Item& item) { return item.label != *query.label; });
    return items;
}

// Far beyond what a call takes on a working service, well within what a caller can wait.
std::atomic<std::chrono::milliseconds> callTimeout{std::chrono::seconds(5)};

// One call at a time in this process, so that a check and the change it decides stay together.
template <class Body>
OSStatus guarded(Body&& body) {
    static Base::Mutex lock;
    Base::MutexLock held(lock);
    try {
        return body(Keyring::defaultCollection(callTimeout.load()));
    } catch (const KeyringFailure& failure) {
        // The Keyring made above has already been destroyed by the unwinding, so nothing here
        // still uses the connection being dropped.
        Keyring::disconnect();  // the service may have restarted: the next call connects afresh
        return failure.status;
    }
}

}  // namespace

// The value is read when an operation opens its keyring, so a change leaves an operation already
// under way with its old timeout.
void SecItemSetCallTimeout(std::chrono::milliseconds timeout) {
    callTimeout = timeout;
}

OSStatus SecItemAdd(const KeychainAttributes& attributes) {
    if (!isValidQuery(attributes)) return errSecParam;
    return guarded([&](const Keyring& keyring) {
        // create would add a second item beside an equal one, so the duplicate has to be looked
        // for first. No secrets are loaded, as only existence matters.
        if (!keyring.search(identity(attributes), false).empty()) return errSecDuplicateItem;
        keyring.create(stored(attributes), attributes.label.value_or(""),
                       attributes.valueData.value_or(Foundation::Data()));
        return errSecSuccess;
    });
}

OSStatus SecItemUpdate(const KeychainQuery& query, const KeychainAttributes& attributesToUpdate) {
    if (!isValidQuery(query.attributes) || !isValidChange(attributesToUpdate)) return errSecParam;
    return guarded([&](const Keyring& keyring) {
        auto items = matches(keyring, query.attributes, false);
        if (items.empty()) return errSecItemNotFound;
        // Each change is its own call to the service, so a failure part-way returns its status
        // while changes already made stay in place.
        for (const auto& item : items) {
            if (attributesToUpdate.valueData) keyring.setSecret(item, *attributesToUpdate.valueData);
            if (attributesToUpdate.label) keyring.setLabel(item, *attributesToUpdate.label);
            if (attributesToUpdate.accessible) {
                auto attributes = ownAttributes(item);
                attributes[KeyringAttribute::accessible] = *attributesToUpdate.accessible;
                keyring.setAttributes(item, attributes);
            }
        }
        return errSecSuccess;
    });
}

SecItemCopyResult SecItemCopyMatching(const KeychainQuery& query) {
    if (!isValidQuery(query.attributes)) return {errSecParam, {}};
    SecItemCopyResult result;
    result.status = guarded([&](const Keyring& keyring) {
        auto items = matches(keyring, query.attributes, query.returnData);
        if (items.empty()) return errSecItemNotFound;
        // The limit is applied after the search has opened all matches, so a locked item beyond
        // the first still fails the call. Which item comes first is up to the service.
        if (query.matchLimit == MatchLimit::one) items.resize(1);
        for (const auto& item : items) result.items.push_back(returned(item, query));
        return errSecSuccess;
    });
    if (result.status != errSecSuccess) result.items.clear();
    return result;
}

OSStatus SecItemDelete(const KeychainQuery& query) {
    if (!isValidQuery(query.attributes)) return errSecParam;
    return guarded([&](const Keyring& keyring) {
        auto items = matches(keyring, query.attributes, false);
        if (items.empty()) return errSecItemNotFound;
        for (const auto& item : items) keyring.remove(item);
        return errSecSuccess;
    });
}

}  // namespace Security
