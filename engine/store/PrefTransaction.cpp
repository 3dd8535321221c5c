/*
 * Begins a transaction when built and ends it once: open is cleared before the store commits, so a
 * failed commit is not rolled back again.
 */
#include "engine/store/PrefTransaction.h"

namespace engine {

PrefTransaction::PrefTransaction(PrefStore& store, Durability durability) : store(store) {
    store.BeginTransaction(durability);
}

PrefTransaction::~PrefTransaction() {
    if (open) store.Rollback();
}

bool PrefTransaction::Commit() {
    if (!open) return false;
    open = false;
    return store.Commit();
}

}  // namespace engine
