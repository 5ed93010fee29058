// The store's shared state for one run: the data folder, the one connection and
// the lock flag, each behind its own lock. Take `conn` before `unlocked`.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>

#include "base/files.h"
#include "base/poison_lock.h"
#include "base/result.h"
#include "store/sqlite.h"
#include "store/unlocked_flag.h"

namespace ovl {

inline constexpr const char* kDocumentsFolderName = "documents";

struct Db {
  Db(std::filesystem::path data_folder, sql::Connection c, files::Fd lock = files::Fd())
      : folder(std::move(data_folder)), conn(std::move(c)), instance_lock_(std::move(lock)) {}

  // The documents folder in the data folder, made when missing; a link in its
  // place is refused in words that say so.
  Result<std::filesystem::path> documents();

  const std::filesystem::path folder;
  PoisonLock<sql::Connection> conn;
  UnlockedFlag unlocked;

  // Why the records file could not be opened when it proved damaged (the
  // connection then stays closed); empty otherwise. Read and changed with
  // `conn` held.
  std::string damage_at_open;
  // Set when reading the lock status or the rows failed: the file is then
  // checked for damage when the page asks what went wrong.
  std::atomic<bool> read_failed = false;

 private:
  files::Fd instance_lock_;  // held for the whole run
  std::mutex documents_mutex_;
};

}  // namespace ovl
