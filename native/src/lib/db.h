// The store's shared state for one run: the database path, the one connection
// and the lock flag, each behind its own lock. Take `conn` before `unlocked`.
#pragma once

#include <filesystem>

#include "poison_lock.h"
#include "sqlite.h"

namespace ovl {

struct Db {
  Db(std::filesystem::path p, sql::Connection c) : path(std::move(p)), conn(std::move(c)) {}

  std::filesystem::path path;
  PoisonLock<sql::Connection> conn;
  PoisonLock<bool> unlocked{false};  // false at every start, never stored
};

}  // namespace ovl
