/*
 * Reaches the default collection of the Secret Service through libsecret and turns failed calls
 * into KeyringFailure. defaultCollection opens a Connection, which owns the service, the
 * collection and a watchdog thread, and copies of a Keyring share it. Calls made on a Connection
 * go through roundTrip, which sets a deadline, runs the call with the connection's cancellable and
 * clears the deadline again. A search first finds object paths and then opens each item, and the
 * handle kept in an item is what the changing members act on. Once the watchdog has fired, the
 * connection stays cancelled and a new one must be opened.
 */
#include "Platform/Security/Keyring.hpp"

// For the calls by object path, which let a search and each item it finds be a call of their own.
#define SECRET_API_SUBJECT_TO_CHANGE 1
#include <libsecret/secret.h>

#include <condition_variable>
#include <optional>
#include <thread>

#include "Platform/Base/Mutex.hpp"

namespace Security {
namespace {

constexpr const char* secretContentType = "application/octet-stream";

// Built once and kept for the life of the process, so the returned pointer stays valid. The value
// starts zeroed, so the entry after the last attribute has a null name, which is where libsecret
// stops reading.
const SecretSchema* schema() {
    static const SecretSchema value = [] {
        SecretSchema schema{};
        schema.name = "com.orvane.Security.Item";
        // With no flags set, libsecret also matches the schema name, which keeps items of other
        // schemas out of a search.
        schema.flags = SECRET_SCHEMA_NONE;
        for (std::size_t i = 0; i < KeyringAttribute::all.size(); ++i) {
            schema.attributes[i] = {KeyringAttribute::all[i], SECRET_SCHEMA_ATTRIBUTE_STRING};
        }
        return schema;
    }();
    return &value;
}

// Only libsecret's own "is locked" error maps to errSecInteractionNotAllowed. Anything else, a
// call cancelled by the watchdog included, counts as the keychain being unavailable.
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
    // The error is checked before the result, so a locked keyring keeps its own status instead of
    // falling into the general one below.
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
    // The table is made without destroy functions, so releasing it leaves the borrowed texts
    // alone. The casts only satisfy GLib's untyped pointers.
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

// libsecret hands over a new reference to the table, which HashTable gives back. The result also
// holds attributes that are not in KeyringAttribute::all, such as the schema name libsecret stores
// with an item.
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

// Gives nullopt when the item carries no loaded secret. The length comes from the value itself, so
// zero bytes inside the data do not cut it short.
std::optional<Foundation::Data> secretOf(SecretItem* item) {
    Value secret(secret_item_get_secret(item));
    if (!secret) return std::nullopt;
    gsize count = 0;
    const gchar* bytes = secret_value_get(secret.get(), &count);
    return Foundation::Data(bytes, count);
}

}  // namespace

// The default collection, and a watchdog that cancels a call to the service that takes longer than the timeout.
// Each call is timed on its own, so an operation of many calls may take longer than one.
struct Keyring::Connection {
    explicit Connection(std::chrono::milliseconds timeout) : timeout(timeout), watchdog([this] { watch(); }) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The watchdog must be joined before the cancellable is released, since it may still be about
    // to cancel it. The service goes last, as a member destroyed after this body.
    ~Connection() {
        {
            Base::MutexLock lock(mutex);
            done = true;
        }
        changed.notify_one();
        watchdog.join();
        if (collection != nullptr) g_object_unref(collection);
        g_object_unref(cancellable);
    }

    // Runs one call to the service under the watchdog; the call is given the cancellable to pass on.
    template <class Call>
    auto roundTrip(Call&& call) {
        arm(std::chrono::steady_clock::now() + timeout);
        // Clears the deadline on the way out even when the call throws; otherwise the watchdog
        // could cancel the connection after the call had already ended.
        struct Disarm {
            Connection& connection;
            ~Disarm() { connection.arm(std::nullopt); }
        } disarm{*this};
        return call(cancellable);
    }
    // The same for a call that reports through a GError and gives a pointer or flag (see required).
    template <class Call>
    auto call(Call&& call) {
        return roundTrip([&](GCancellable* cancellable) {
            return required([&](GError** error) { return call(cancellable, error); });
        });
    }

    GCancellable* cancellable = g_cancellable_new();
    std::unique_ptr<SecretService, decltype(&g_object_unref)> service{nullptr, &g_object_unref};
    SecretCollection* collection = nullptr;

private:
    void arm(std::optional<std::chrono::steady_clock::time_point> until) {
        {
            Base::MutexLock lock(mutex);
            deadline = until;
            // A new round tells the watchdog that the deadline it waits for is out of date, even
            // if another call has begun before it wakes.
            ++round;
        }
        changed.notify_one();
    }

    // Waits for a deadline to be set, then until it passes or the round moves on. With round at 0,
    // a call beginning makes it 1 and sets the deadline; if the call ends in time, round becomes 2
    // and the watchdog goes back to waiting without cancelling. A wake-up that changes neither
    // round nor done just resumes the wait.
    void watch() {
        Base::MutexLock lock(mutex);
        while (!done) {
            auto seen = round;
            if (!deadline) {
                while (!done && round == seen) lock.wait(changed);
                continue;
            }
            auto until = *deadline;
            bool timedOut = false;
            while (!done && round == seen && !(timedOut = !lock.waitUntil(changed, until))) {
            }
            // The round is compared again because the call may have ended just as the wait timed
            // out, and a finished call must not cancel the connection.
            if (timedOut && !done && round == seen) {
                g_cancellable_cancel(cancellable);
                // Without this the passed deadline would time out again at once, and the loop
                // would spin until the call returned.
                deadline.reset();
            }
        }
    }

    std::chrono::milliseconds timeout;
    Base::Mutex mutex;
    std::condition_variable changed;
    std::optional<std::chrono::steady_clock::time_point> deadline ORVANE_GUARDED_BY(mutex);  // of the call under way
    std::uint64_t round ORVANE_GUARDED_BY(mutex) = 0;  // counts the calls begun and ended
    bool done ORVANE_GUARDED_BY(mutex) = false;
    std::thread watchdog;  // last, so that it starts once the rest is set up
};

std::string KeyringFailure::description() const {
    return "keyring call failed with status " + std::to_string(status);
}

// Opens the service first, since the collection is looked up through it. OPEN_SESSION sets up the
// session that secrets are transferred over. A throw at any step drops the connection, which also
// stops its watchdog.
Keyring Keyring::defaultCollection(std::chrono::milliseconds timeout) {
    auto connection = std::make_shared<Connection>(timeout);
    connection->service.reset(connection->call([](GCancellable* cancellable, GError** error) {
        return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, error);
    }));
    connection->collection = connection->call([&](GCancellable* cancellable, GError** error) {
        return secret_collection_for_alias_sync(connection->service.get(), SECRET_COLLECTION_DEFAULT,
                                                SECRET_COLLECTION_NONE, cancellable, error);
    });
    if (secret_collection_get_locked(connection->collection)) throw KeyringFailure(errSecInteractionNotAllowed);
    return Keyring(std::move(connection));
}

void Keyring::disconnect() {
    secret_service_disconnect();
}

// Each item found costs a call of its own: three matches make four calls, so with a timeout of 5
// seconds the search may take up to about 20. One locked item, or one without its secret when
// secrets are wanted, fails the whole search.
std::vector<Keyring::Item> Keyring::search(const Attributes& attributes, bool loadSecrets) const {
    auto query = table(attributes);
    ErrorSlot slot;
    // Uses roundTrip rather than call because a null list without an error means no matches here,
    // while call would throw for it.
    std::unique_ptr<gchar*, decltype(&g_strfreev)> paths(connection_->roundTrip([&](GCancellable* cancellable) {
        return secret_collection_search_for_dbus_paths_sync(connection_->collection, schema(), query.get(), cancellable,
                                                            slot.out());
    }),
                                                         &g_strfreev);
    slot.check();
    auto flags = loadSecrets ? SECRET_ITEM_LOAD_SECRET : SECRET_ITEM_NONE;
    std::vector<Item> items;
    for (gchar** path = paths.get(); path != nullptr && *path != nullptr; ++path) {
        SecretItem* handle = connection_->call([&](GCancellable* cancellable, GError** error) {
            return secret_item_new_for_dbus_path_sync(connection_->service.get(), *path, flags, cancellable, error);
        });
        // The handle gets its owner before the checks below, so a throw from them still releases
        // it.
        Item item{{}, {}, {}, std::shared_ptr<void>(handle, g_object_unref)};
        if (secret_item_get_locked(handle)) throw KeyringFailure(errSecInteractionNotAllowed);
        item.attributes = attributesOf(handle);
        item.label = labelOf(handle);
        if (loadSecrets) {
            item.secret = secretOf(handle);
            if (!item.secret) throw KeyringFailure(errSecNotAvailable);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Does not replace an existing item with the same attributes, so a caller that wants them unique
// must search first. The new item comes back as a reference nobody needs, which is released at
// once.
void Keyring::create(const Attributes& attributes, const std::string& label, const Foundation::Data& secret) const {
    auto stored = table(attributes);
    auto data = value(secret);
    g_object_unref(connection_->call([&](GCancellable* cancellable, GError** error) {
        return secret_item_create_sync(connection_->collection, schema(), stored.get(), label.c_str(), data.get(),
                                       SECRET_ITEM_CREATE_NONE, cancellable, error);
    }));
}

void Keyring::setSecret(const Item& item, const Foundation::Data& secret) const {
    auto data = value(secret);
    connection_->call([&](GCancellable* cancellable, GError** error) {
        return secret_item_set_secret_sync(itemOf(item), data.get(), cancellable, error);
    });
}

void Keyring::setLabel(const Item& item, const std::string& label) const {
    connection_->call([&](GCancellable* cancellable, GError** error) {
        return secret_item_set_label_sync(itemOf(item), label.c_str(), cancellable, error);
    });
}

// Replaces the item's whole attribute set, so the caller must pass the ones to keep along with the
// changed ones.
void Keyring::setAttributes(const Item& item, const Attributes& attributes) const {
    auto stored = table(attributes);
    connection_->call([&](GCancellable* cancellable, GError** error) {
        return secret_item_set_attributes_sync(itemOf(item), schema(), stored.get(), cancellable, error);
    });
}

void Keyring::remove(const Item& item) const {
    connection_->call([&](GCancellable* cancellable, GError** error) {
        return secret_item_delete_sync(itemOf(item), cancellable, error);
    });
}

}  // namespace Security
