#include "platform/single_instance.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/command_line.h"
#include "platform/file_system.h"
#include "platform/global_atoms.h"
#include "platform/message_loop.h"
#include "platform/message_queue.h"
#include "platform/private_folders.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace {

constexpr char kMagic[4] = {'Q', 'E', 'L', 'H'};
constexpr uint32_t kMaxFileName = 4096;
constexpr uint32_t kMaxCommandLine = 65536;
constexpr int kPeerTimeoutMs = 5000;

using Clock = std::chrono::steady_clock;

// The longest name of a socket in the folder: the longest key, a process number, ".sock".
constexpr size_t kMaxSocketName = 48 + 1 + 10 + 5;

// The folder of the locks and sockets: the user's runtime folder, or the private temporary one.
// A socket's path must fit the socket address: when that folder is too deep for it, the short
// private folder in the system's temporary folder is taken (every instance makes the same choice).
std::string RendezvousFolder(std::string& error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base;
  if (runtime && runtime[0] == '/') {
    base = runtime;
  } else {
    std::string temp = PrivateTempFolder(error);
    if (temp.empty()) return "";
    base = AnsiToUtf8(temp);
  }
  std::string folder = base + "/qelplayer-instances";
  if (folder.size() + 1 + kMaxSocketName >= sizeof(sockaddr_un::sun_path)) {
    const std::string shortBase = "/tmp/qelplayer-" + std::to_string(::geteuid());
    if (!EnsurePrivateFolder(shortBase, error)) return "";
    folder = shortBase + "/instances";
  }
  return EnsurePrivateFolder(folder, error) ? folder : "";
}

bool PeerIsThisUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(const char* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(p[i])) << (8 * i);
  return v;
}

std::string Encode(const std::string& fileName, const std::string& commandLine) {
  std::string out(kMagic, 4);
  PutU32(out, static_cast<uint32_t>(fileName.size()));
  out += fileName;
  PutU32(out, static_cast<uint32_t>(commandLine.size()));
  out += commandLine;
  return out;
}

// The socket of one instance: "<key>.<pid>.sock". Returns the pid, or 0 for another name.
pid_t SocketPid(const std::string& name, const std::string& key) {
  const std::string suffix = ".sock";
  if (name.size() <= key.size() + 1 + suffix.size() || name.compare(0, key.size(), key) != 0 ||
      name[key.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  std::string digits = name.substr(key.size() + 1, name.size() - key.size() - 1 - suffix.size());
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return static_cast<pid_t>(std::atol(digits.c_str()));
}

int MillisecondsUntil(Clock::time_point deadline) {
  // Rounded up, so that a wait never ends before its deadline.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, MillisecondsUntil(deadline)) <= 0) return false;
      continue;
    }
    return false;
  }
  return true;
}

// One instance: true when it answered that the hand-over was handled.
bool DeliverTo(const std::string& path, pid_t pid, const std::string& message,
               Clock::time_point deadline) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool ok = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    // The peer must be this user's own instance, not a socket someone else put there.
    if (PeerIsThisUser(fd) && SendAll(fd, message, deadline)) {
      char reply[2];
      size_t got = 0;
      while (got < 2) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, MillisecondsUntil(deadline)) <= 0) break;
        ssize_t n = ::recv(fd, reply + got, 2 - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
      }
      ok = got == 2 && reply[0] == 'O' && reply[1] == 'K';
    }
  } else if (errno == ECONNREFUSED && ::kill(pid, 0) != 0 && errno == ESRCH) {
    ::unlink(path.c_str());  // left behind by an instance that was killed
  }
  ::close(fd);
  return ok;
}

}  // namespace

std::string InstanceKey(std::string_view guid) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string key;
  for (unsigned char c : guid) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
      key += static_cast<char>(c);
    } else {
      key += '_';
      key += kHex[c >> 4];
      key += kHex[c & 15];
    }
  }
  if (key.empty()) return "_";
  if (key.size() <= 48) return key;
  // Socket paths are short; a long GUID is named by a hash of it.
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : guid) h = (h ^ c) * 1099511628211ull;
  std::string hashed = "h";
  for (int i = 15; i >= 0; --i) hashed += kHex[(h >> (4 * i)) & 15];
  return hashed;
}

HandOverBytes DecodeHandOver(std::string_view in, std::string& fileName, std::string& commandLine) {
  const char* p = in.data();
  const size_t size = in.size();
  if (size >= 4 && std::memcmp(p, kMagic, 4) != 0) return HandOverBytes::kBad;
  if (size < 8) return HandOverBytes::kIncomplete;
  uint32_t nameLength = GetU32(p + 4);
  if (nameLength > kMaxFileName) return HandOverBytes::kBad;
  if (size < 12 + uint64_t{nameLength}) return HandOverBytes::kIncomplete;
  uint32_t lineLength = GetU32(p + 8 + nameLength);
  if (lineLength > kMaxCommandLine) return HandOverBytes::kBad;
  uint64_t total = 12 + uint64_t{nameLength} + lineLength;
  if (size < total) return HandOverBytes::kIncomplete;
  if (size > total) return HandOverBytes::kBad;
  fileName.assign(p + 8, nameLength);
  commandLine.assign(p + 12 + nameLength, lineLength);
  return HandOverBytes::kComplete;
}

struct CInstanceMutex::Impl {
  int lockFd = -1;
  std::string folder;
  std::string key;
  UINT message = 0;
  std::unique_ptr<QLocalServer> server;

  void Accept(QLocalSocket* socket);
  void Deliver(const std::string& fileName, const std::string& commandLine);
};

void CInstanceMutex::Impl::Accept(QLocalSocket* socket) {
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
    socket->abort();
    return;
  }
  QTimer::singleShot(kPeerTimeoutMs, socket, [socket] { socket->abort(); });
  auto buffer = std::make_shared<QByteArray>();
  auto read = std::make_shared<QMetaObject::Connection>();
  *read = QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer, read] {
    buffer->append(socket->readAll());
    std::string fileName, commandLine;
    const HandOverBytes parsed =
        DecodeHandOver(std::string_view(buffer->constData(), size_t(buffer->size())), fileName, commandLine);
    if (parsed == HandOverBytes::kIncomplete) return;
    QObject::disconnect(*read);
    if (parsed == HandOverBytes::kBad) {
      socket->abort();
      return;
    }
    Deliver(fileName, commandLine);
    socket->write("OK", 2);
    socket->flush();
    socket->disconnectFromServer();
  });
}

void CInstanceMutex::Impl::Deliver(const std::string& fileName, const std::string& commandLine) {
  bool anyWindow = false;
  for (CWnd* wnd : LiveWindows()) anyWindow = anyWindow || !wnd->GetParent();
  ATOM name = GlobalAddAtom(fileName);
  ATOM line = GlobalAddAtom(commandLine);
  SendMessageToTopLevelWindows(message, name, line);
  GlobalDeleteAtom(name);
  if (!anyWindow) GlobalDeleteAtom(line);  // nobody to own it
}

CInstanceMutex::CInstanceMutex() : m_impl(std::make_unique<Impl>()) {}

CInstanceMutex::~CInstanceMutex() {
  m_impl->server.reset();  // closing removes the socket file
  if (m_impl->lockFd >= 0) ::close(m_impl->lockFd);
}

DWORD CInstanceMutex::Create(std::string_view guid) {
  if (IsHeld()) return ERROR_ACCESS_DENIED;
  std::string error;
  m_impl->folder = RendezvousFolder(error);
  if (m_impl->folder.empty()) return ERROR_ACCESS_DENIED;
  m_impl->key = InstanceKey(guid);
  std::string path = m_impl->folder + "/" + m_impl->key + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return ERROR_ACCESS_DENIED;

  // Every instance holds a read lock for its life. Whoever gets the write lock first is alone and
  // turns it into a read lock (atomic for open-file-description locks).
  struct flock lock{};
  lock.l_whence = SEEK_SET;
  lock.l_type = F_WRLCK;
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
    lock.l_type = F_RDLCK;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
      m_impl->lockFd = fd;
      return ERROR_SUCCESS;
    }
  } else {
    // Another instance holds it; its write lock lasts only while it turns it into a read lock.
    lock.l_type = F_RDLCK;
    for (int i = 0; i < 2000; ++i) {
      if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        m_impl->lockFd = fd;
        return ERROR_ALREADY_EXISTS;
      }
      if (errno != EAGAIN && errno != EACCES) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ::close(fd);
  return ERROR_ACCESS_DENIED;
}

bool CInstanceMutex::IsHeld() const { return m_impl->lockFd >= 0; }

bool CInstanceMutex::AcceptHandOvers(UINT message) {
  if (!IsHeld() || m_impl->server || !QCoreApplication::instance()) return false;
  std::string path =
      m_impl->folder + "/" + m_impl->key + "." + std::to_string(::getpid()) + ".sock";
  ::unlink(path.c_str());  // one of an earlier process of this number, long gone
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(QString::fromStdString(path))) {
    // This instance goes on alone; later starts cannot reach it.
    std::fprintf(stderr, "qelplayer: cannot accept hand-overs of later starts at %s: %s\n", path.c_str(),
                 server->errorString().toLocal8Bit().constData());
    return false;
  }
  m_impl->message = message;
  QLocalServer* s = server.get();
  Impl* impl = m_impl.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [s, impl] {
    while (QLocalSocket* socket = s->nextPendingConnection()) impl->Accept(socket);
  });
  m_impl->server = std::move(server);
  return true;
}

bool SendHandOver(std::string_view guid, const std::string& exeFileName,
                  std::vector<std::string> args, int timeoutMs) {
  if (!args.empty() && !args[0].empty()) args[0] = AbsolutePath(args[0]);
  std::string message = Encode(exeFileName, BuildWindowsCommandLine(args));
  std::string error;
  std::string folder = RendezvousFolder(error);
  if (folder.empty()) return false;
  std::string key = InstanceKey(guid);
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int delivered = 0;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    while (dir && Clock::now() < deadline) {
      dirent* e = ::readdir(dir.get());
      if (!e) break;
      pid_t pid = SocketPid(e->d_name, key);
      if (pid > 0 && pid != ::getpid() && DeliverTo(folder + "/" + e->d_name, pid, message, deadline))
        ++delivered;
    }
    if (delivered > 0) return true;
    // An instance that holds the lock may not listen yet: it is still reading its document.
    int left = MillisecondsUntil(deadline);
    if (left <= 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 50)));
  }
}
