#include "Platform/Security/Keyring.hpp"

#include <libsecret/secret.h>

#include <condition_variable>
#include <thread>

#include "Platform/Base/Mutex.hpp"

namespace Security {
namespace {

constexpr const char* secretContentType = "application/octet-stream";

const SecretSchema* schema() {
    static const SecretSchema value = [] {
        SecretSchema schema{};
        schema.name = "com.orvane.Security.Item";
        schema.flags = SECRET_SCHEMA_NONE;
        for (std::size_t i = 0; i < KeyringAttribute::all.size(); ++i) {
            schema.attributes[i] = {KeyringAttribute::all[i], SECRET_SCHEMA_ATTRIBUTE_STRING};
        }
        return schema;
    }();
    return &value;
}

OSStatus statusOf(const GError* error) {
    return g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED) ? errSecInteractionNotAllowed
                                                                        : errSecNotAvailable;
}

// Where a libsecret call reports its failure; freed on every path.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() { g_clear_error(&error_); }

    GError** out() { return &error_; }
    void check() const {
        if (error_ != nullptr) throw KeyringFailure(statusOf(error_));
    }

private:
    GError* error_ = nullptr;
};

// Runs a call that reports through a GError and gives a pointer or a flag; a null or false result is a failure
// even when the call names no error.
template <class Call>
auto required(Call&& call) {
    ErrorSlot slot;
    auto result = call(slot.out());
    slot.check();
    if (!result) throw KeyringFailure(errSecNotAvailable);
    return result;
}

struct HashTableRelease {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using HashTable = std::unique_ptr<GHashTable, HashTableRelease>;

struct ValueRelease {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using Value = std::unique_ptr<SecretValue, ValueRelease>;

// Borrows the texts of attributes, which must outlive the table.
HashTable table(const Keyring::Attributes& attributes) {
    HashTable result(g_hash_table_new(g_str_hash, g_str_equal));
    for (const auto& [name, value] : attributes) {
        g_hash_table_insert(result.get(), const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str()));
    }
    return result;
}

Value value(const Foundation::Data& secret) {
    return Value(secret_value_new(reinterpret_cast<const gchar*>(secret.bytes()), static_cast<gssize>(secret.count()),
                                  secretContentType));
}

SecretItem* itemOf(const Keyring::Item& item) {
    return static_cast<SecretItem*>(item.handle.get());
}

Keyring::Attributes attributesOf(SecretItem* item) {
    Keyring::Attributes result;
    HashTable attributes(secret_item_get_attributes(item));
    GHashTableIter iterator;
    gpointer name;
    gpointer text;
    g_hash_table_iter_init(&iterator, attributes.get());
    while (g_hash_table_iter_next(&iterator, &name, &text)) {
        result.emplace(static_cast<const char*>(name), static_cast<const char*>(text));
    }
    return result;
}

std::string labelOf(SecretItem* item) {
    gchar* label = secret_item_get_label(item);
    std::string result = label != nullptr ? label : "";
    g_free(label);
    return result;
}

std::optional<Foundation::Data> secretOf(SecretItem* item) {
    Value secret(secret_item_get_secret(item));
    if (!secret) return std::nullopt;
    gsize count = 0;
    const gchar* bytes = secret_value_get(secret.get(), &count);
    return Foundation::Data(bytes, count);
}

}  // namespace

// The default collection, and a watchdog that cancels every call still under way when time is up.
struct Keyring::Connection {
    explicit Connection(std::chrono::milliseconds timeout)
        : watchdog([this, timeout] {
              Base::MutexLock lock(mutex);
              auto deadline = std::chrono::steady_clock::now() + timeout;
              while (!done && lock.waitUntil(finished, deadline)) {
              }
              if (!done) g_cancellable_cancel(cancellable);
          }) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        {
            Base::MutexLock lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
        if (collection != nullptr) g_object_unref(collection);
        g_object_unref(cancellable);
    }

    GCancellable* cancellable = g_cancellable_new();
    SecretCollection* collection = nullptr;
    Base::Mutex mutex;
    std::condition_variable finished;
    bool done ORVANE_GUARDED_BY(mutex) = false;
    std::thread watchdog;  // last, so that it starts once the rest is set up
};

std::string KeyringFailure::description() const {
    return "keyring call failed with status " + std::to_string(status);
}

Keyring Keyring::defaultCollection(std::chrono::milliseconds timeout) {
    auto connection = std::make_shared<Connection>(timeout);
    GCancellable* cancellable = connection->cancellable;
    std::shared_ptr<void> service(required([&](GError** error) {
                                      return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, error);
                                  }),
                                  g_object_unref);
    connection->collection = required([&](GError** error) {
        return secret_collection_for_alias_sync(static_cast<SecretService*>(service.get()), SECRET_COLLECTION_DEFAULT,
                                                SECRET_COLLECTION_NONE, cancellable, error);
    });
    if (secret_collection_get_locked(connection->collection)) throw KeyringFailure(errSecInteractionNotAllowed);
    return Keyring(std::move(connection));
}

std::vector<Keyring::Item> Keyring::search(const Attributes& attributes, bool loadSecrets) const {
    auto query = table(attributes);
    auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (loadSecrets ? SECRET_SEARCH_LOAD_SECRETS : 0));
    ErrorSlot slot;
    GList* found = secret_collection_search_sync(connection_->collection, schema(), query.get(), flags,
                                                 connection_->cancellable, slot.out());
    slot.check();
    std::vector<Item> items;
    for (GList* node = found; node != nullptr; node = node->next) {
        auto* item = static_cast<SecretItem*>(node->data);
        items.push_back(Item{{}, {}, {}, std::shared_ptr<void>(item, g_object_unref)});
    }
    g_list_free(found);
    for (auto& item : items) {
        SecretItem* handle = itemOf(item);
        if (secret_item_get_locked(handle)) throw KeyringFailure(errSecInteractionNotAllowed);
        item.attributes = attributesOf(handle);
        item.label = labelOf(handle);
        if (loadSecrets) {
            item.secret = secretOf(handle);
            if (!item.secret) throw KeyringFailure(errSecNotAvailable);
        }
    }
    return items;
}

void Keyring::create(const Attributes& attributes, const std::string& label, const Foundation::Data& secret) const {
    auto stored = table(attributes);
    auto data = value(secret);
    g_object_unref(required([&](GError** error) {
        return secret_item_create_sync(connection_->collection, schema(), stored.get(), label.c_str(), data.get(),
                                       SECRET_ITEM_CREATE_NONE, connection_->cancellable, error);
    }));
}

void Keyring::setSecret(const Item& item, const Foundation::Data& secret) const {
    auto data = value(secret);
    required([&](GError** error) {
        return secret_item_set_secret_sync(itemOf(item), data.get(), connection_->cancellable, error);
    });
}

void Keyring::setLabel(const Item& item, const std::string& label) const {
    required([&](GError** error) {
        return secret_item_set_label_sync(itemOf(item), label.c_str(), connection_->cancellable, error);
    });
}

void Keyring::setAttributes(const Item& item, const Attributes& attributes) const {
    auto stored = table(attributes);
    required([&](GError** error) {
        return secret_item_set_attributes_sync(itemOf(item), schema(), stored.get(), connection_->cancellable, error);
    });
}

void Keyring::remove(const Item& item) const {
    required([&](GError** error) { return secret_item_delete_sync(itemOf(item), connection_->cancellable, error); });
}

}  // namespace Security
