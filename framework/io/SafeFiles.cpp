#include "framework/io/SafeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/core/Log.h"

namespace fw::files {
namespace {

std::string errno_text(int err) { return std::strerror(err); }

Kind kind_of_mode(mode_t mode) {
  if (S_ISREG(mode)) return Kind::Regular;
  if (S_ISDIR(mode)) return Kind::Directory;
  if (S_ISLNK(mode)) return Kind::Link;
  if (S_ISFIFO(mode)) return Kind::Fifo;
  if (S_ISSOCK(mode)) return Kind::Socket;
  return Kind::Device;  // character and block devices
}

// Renames from → to unless `to` exists. Returns 0, EEXIST, or another errno.
int rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int err = errno;
  if (err != EINVAL && err != ENOSYS) return err;
  // File systems without RENAME_NOREPLACE: check, then rename (one thread touches the folder).
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Gets something other than a regular file out of the way of `path` by the policy. True when
// the path is free for a file now; otherwise `result` says why.
bool clear_the_way(const std::string& path, Kind kind, InTheWay policy, WriteResult& result) {
  if (policy == InTheWay::Refuse) {
    result.why = path + " is " + describe(kind) + ", not a file";
    return false;
  }
  std::string error;
  const std::string kept = move_aside(path, &error);
  if (kept.empty()) {
    result.blocked = true;
    result.why = path + " is " + describe(kind) + " and cannot be moved aside: " + error;
    return false;
  }
  log::error(path + " was " + describe(kind) + ", not a file; kept as " + kept);
  return true;
}

// Creates PATH.tmp afresh: O_EXCL and O_NOFOLLOW, so neither a planted link nor anything else
// already there is ever opened. What is left there from before is removed first (a folder is
// moved aside, a link is removed as a name, never followed).
int create_temporary(const std::string& tmp, WriteResult& result) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    const int err = errno;
    if (err != EEXIST || attempt > 0) {
      result.why = "cannot create " + tmp + ": " + errno_text(err);
      return -1;
    }
    const Kind kind = kind_of(tmp);
    if (kind == Kind::Directory) {
      if (!clear_the_way(tmp, kind, InTheWay::MoveAside, result)) return -1;
    } else if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
      result.why = "cannot remove the stale " + tmp + ": " + errno_text(errno);
      return -1;
    } else if (kind != Kind::Regular) {
      log::warn("removed " + tmp + ", which was " + describe(kind) + " left in the way of a save");
    }
  }
  return -1;
}

// fsync of the folder, so the rename itself survives a power cut. A file system that cannot
// sync folders at all (EINVAL) has nothing more to offer and is not a failure.
int sync_directory(const std::filesystem::path& dir) {
  const std::string d = dir.empty() ? std::string(".") : dir.string();
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = 0;
  if (::fsync(fd) != 0 && errno != EINVAL) err = errno;
  ::close(fd);
  return err;
}

}  // namespace

Kind kind_of(const std::string& path, int* error) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Kind::Missing;
    if (error) *error = errno;
    return Kind::Error;
  }
  return kind_of_mode(st.st_mode);
}

const char* describe(Kind kind) {
  switch (kind) {
    case Kind::Missing: return "missing";
    case Kind::Regular: return "a file";
    case Kind::Directory: return "a folder";
    case Kind::Link: return "a symbolic link";
    case Kind::Fifo: return "a FIFO";
    case Kind::Device: return "a device";
    case Kind::Socket: return "a socket";
    case Kind::Error: return "unreadable";
  }
  return "?";
}

std::string move_aside(const std::string& path, std::string* error) {
  for (int i = 0; i < 1000; ++i) {
    const std::string target = path + ".corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
    const int err = rename_no_replace(path, target);
    if (err == 0) return target;
    if (err != EEXIST) {
      if (error) *error = errno_text(err);
      return "";
    }
  }
  if (error) *error = "too many earlier .corrupt copies";
  return "";
}

OpenedForRead open_regular(const std::string& path) {
  OpenedForRead out;
  out.kind = kind_of(path, &out.error);
  if (out.kind != Kind::Regular) return out;
  // O_NONBLOCK: should a FIFO take the file's place after the look, opening it does not wait
  // for a writer; O_NOFOLLOW: nor is a link put there followed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    out.kind = err == ELOOP ? Kind::Link : err == ENOENT ? Kind::Missing : Kind::Error;
    out.error = err;
    return out;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    out.kind = Kind::Error;
    out.error = errno;
    ::close(fd);
    return out;
  }
  out.kind = kind_of_mode(st.st_mode);
  if (out.kind != Kind::Regular) {
    ::close(fd);
    return out;
  }
  // Reads of a regular file never block; clear the flag all the same.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  out.fd = fd;
  return out;
}

WriteResult write_atomically(const std::filesystem::path& path, std::string_view bytes, InTheWay policy,
                             bool durable) {
  WriteResult result;
  const std::string p = path.string();
  int err = 0;
  const Kind kind = kind_of(p, &err);
  if (kind == Kind::Error) {
    result.why = "cannot look at " + p + ": " + errno_text(err);
    return result;
  }
  if (kind != Kind::Missing && kind != Kind::Regular && !clear_the_way(p, kind, policy, result))
    return result;

  const std::string tmp = p + ".tmp";
  const int fd = create_temporary(tmp, result);
  if (fd < 0) return result;
  bool ok = write_all(fd, bytes.data(), bytes.size());
  err = ok ? 0 : errno;
  if (ok && durable && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), p.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    result.why = errno_text(err);
    return result;
  }
  result.replaced = true;
  if (const int sync_err = durable ? sync_directory(path.parent_path()) : 0; sync_err != 0) {
    result.why = "the folder could not be synced (" + errno_text(sync_err) +
                 "), so the change may not survive a power cut";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace fw::files
