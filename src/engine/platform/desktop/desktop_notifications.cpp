/*
 * Keeps the scheduled notifications in a map by id and shows them once the game reports that their
 * time has come. Construction fills the map from a file and drops what is already past; from then
 * on each call that changes the map rewrites the whole file. Showing goes through the function
 * given at construction, and ShowOnSessionBus is one such function, which sends a single Notify
 * call over D-Bus and waits for no answer.
 */
#include "engine/platform/desktop/desktop_notifications.h"

#include <dbus/dbus.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/storage/file_system.h"
#include "engine/storage/store_file.h"

namespace qm {
namespace {

constexpr std::string_view kLastNotificationKey = "LastID";
/// One notification waits for each expedition under way, in a hundred bytes or so: a larger file is none of the game's.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

void AppendBusText(DBusMessageIter& arguments, std::string_view text) {
  // The library aborts on text that is not valid UTF-8.
  const std::string valid = Utf8::Encode(Utf8::Decode(text));
  const char* bytes = valid.c_str();
  // For a string the library wants the address of the pointer, and it copies the bytes, so `valid`
  // may end with this function.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &bytes);
}

// The element type is part of the message's signature, so it must be given even though the array
// stays empty.
void AppendEmptyBusArray(DBusMessageIter& arguments, const char* elementType) {
  DBusMessageIter elements;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &elements);
  dbus_message_iter_close_container(&arguments, &elements);
}

}  // namespace

DesktopNotifications::DesktopNotifications(FileSystem& files, std::filesystem::path file, DateTime now, Show show)
    : files_(files), file_(std::move(file)), show_(std::move(show)) {
  try {
    if (files_.Exists(file_)) ReadWaiting();
  } catch (const std::exception& error) {
    Log::Warning("the waiting notifications are lost: {}", error.what());
  }
  // Nothing is written here: the dropped ones leave the file at the next change, and until then
  // each start drops them again.
  std::erase_if(waiting_, [now](const auto& entry) { return entry.second.fireTime <= now; });
}

int DesktopNotifications::Schedule(const Notification& notification, std::string_view) {
  // The counter rises before use, so the first id is 1. It is saved with the map, so a later run
  // goes on from it: after 7 comes 8, even if 7 was cancelled.
  waiting_[++lastID_] = notification;
  WriteWaiting();
  return lastID_;
}

void DesktopNotifications::Cancel(int id) {
  if (waiting_.erase(id) > 0) WriteWaiting();
}

void DesktopNotifications::CancelAll() {
  // The exchange empties the map and hands back what it held, so an empty map costs no write.
  if (!std::exchange(waiting_, {}).empty()) WriteWaiting();
}

void DesktopNotifications::ShowThoseDue(DateTime now) {
  const auto isDue = [now](const auto& entry) { return entry.second.fireTime <= now; };
  // They are shown in the order of their ids, not of their times. The same `now` serves both
  // passes, so what is erased is what was shown.
  for (const auto& entry : waiting_) {
    if (isDue(entry)) show_(entry.second);
  }
  if (std::erase_if(waiting_, isDue) > 0) WriteWaiting();
}

void DesktopNotifications::ReadWaiting() {
  const StoreFile contents = StoreFile::Decode(files_.Read(file_, kLargestFile));
  for (const auto& [key, value] : contents.Entries()) {
    // The counter shares the file with the notifications and must be picked out first, for
    // std::stoi throws on a key that is not a number.
    if (key == kLastNotificationKey) {
      lastID_ = std::get<int>(value);
      continue;
    }
    const auto& fields = std::get<StringTable>(value);
    // A missing field throws, and the constructor catches it. Only title, text and time are
    // stored, so the last two members come back empty.
    waiting_[std::stoi(key)] = {fields.at("title"), fields.at("text"), DateTime::ParseIso(fields.at("time")).value(),
                                "", ""};
  }
}

void DesktopNotifications::WriteWaiting() {
  StoreFile contents;
  contents.Set(kLastNotificationKey, lastID_);
  for (const auto& [id, one] : waiting_) {
    contents.Set(std::to_string(id),
                 StringTable{{"title", one.title}, {"text", one.text}, {"time", one.fireTime.ToIsoText()}});
  }
  try {
    files_.WriteAtomically(file_, contents.Encode());
  } catch (const std::exception& error) {
    Log::Info("the waiting notifications will not outlast this run: {}", error.what());
  }
}

void ShowOnSessionBus(const std::string& appName, const std::filesystem::path& icon, const Notification& notification) {
  const std::unique_ptr<DBusConnection, decltype(&dbus_connection_unref)> bus(dbus_bus_get(DBUS_BUS_SESSION, nullptr),
                                                                              &dbus_connection_unref);
  const std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)> call(
      dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                   "org.freedesktop.Notifications", "Notify"),
      &dbus_message_unref);
  if (!bus || !call) return Log::Info("there is no desktop to show '{}' on", notification.title);
  // By default, losing a bus got through dbus_bus_get can end the whole process.
  dbus_connection_set_exit_on_disconnect(bus.get(), false);

  const dbus_uint32_t replacesNone = 0;
  const dbus_int32_t usualDuration = -1;
  DBusMessageIter arguments;
  // The daemon reads the arguments by position and type, so the order of the appends below must
  // stay.
  dbus_message_iter_init_append(call.get(), &arguments);
  AppendBusText(arguments, appName);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
  AppendBusText(arguments, icon.string());
  AppendBusText(arguments, notification.title);
  // The body may hold markup, so these two characters are escaped. The ampersand goes first, or
  // the one in a fresh "&lt;" would be escaped again.
  AppendBusText(arguments, Replaced(Replaced(notification.text, "&", "&amp;"), "<", "&lt;"));
  AppendEmptyBusArray(arguments, "s");
  AppendEmptyBusArray(arguments, "{sv}");
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualDuration);
  dbus_message_set_no_reply(call.get(), true);
  dbus_connection_send(bus.get(), call.get(), nullptr);
  // Sending only queues the message. No loop here serves the bus later, so the flush writes it out
  // now.
  dbus_connection_flush(bus.get());
}

}  // namespace qm
