/*
 * Calls static Java methods through JNI and brings their answers back as UTF-8. After a step that
 * fails in Java, the scope's check gives up with an empty string, so callers cannot tell a failure
 * from a void or empty answer. Scopes nest: converting an answer opens one inside that of the
 * call.
 */
#include "hosts/java/java_port.h"

#include <string_view>
#include <vector>

namespace quillobar {
namespace {

/// Ends by releasing the local references made during its life, and dropping any Java exception.
class JavaScope {
 public:
  // A failed PushLocalFrame leaves an OutOfMemoryError pending, which has_failed() then reports;
  // the destructor must not pop a frame that was never pushed.
  explicit JavaScope(JNIEnv& java) : java_(java), open_(java.PushLocalFrame(kReferences) == 0) {}
  JavaScope(const JavaScope&) = delete;
  JavaScope& operator=(const JavaScope&) = delete;
  ~JavaScope() {
    java_.ExceptionClear();
    if (open_) java_.PopLocalFrame(nullptr);
  }

  /// Once it has, Java must not be called again within the scope.
  bool has_failed() const { return java_.ExceptionCheck(); }

 private:
  static constexpr jint kReferences = 4;

  JNIEnv& java_;
  bool open_;
};

std::string call_static(JNIEnv& java, const engine::HostMethod& method, const jvalue* arguments) {
  const JavaScope scope(java);
  if (scope.has_failed()) return {};
  jclass owner = java.FindClass(method.class_path);
  if (scope.has_failed()) return {};
  jmethodID id = java.GetStaticMethodID(owner, method.name, method.signature);
  if (scope.has_failed()) return {};

  // "(II)V" takes the void call; any other ending is cast to a string unchecked, so a method must
  // return void or a String.
  if (std::string_view(method.signature).ends_with(")V")) {
    java.CallStaticVoidMethodA(owner, id, arguments);
    return {};
  }
  jobject answer = java.CallStaticObjectMethodA(owner, id, arguments);
  // Converted while the scope lives, since its end invalidates the answer's local reference.
  return scope.has_failed() ? "" : to_utf8(java, static_cast<jstring>(answer));
}

}  // namespace

std::string JavaPort::call(const engine::HostMethod& method, std::span<const int> arguments) {
  void* java = nullptr;
  // Fails on a thread not attached to the VM, and the call is dropped.
  if (machine_.GetEnv(&java, JNI_VERSION_1_6) != JNI_OK) return {};

  std::vector<jvalue> values;
  for (const int argument : arguments) values.push_back({.i = argument});
  return call_static(*static_cast<JNIEnv*>(java), method, values.data());
}

// Not GetStringUTFChars: its "modified" UTF-8 garbles characters beyond U+FFFF, in a path too.
std::string to_utf8(JNIEnv& java, jstring text) {
  const JavaScope scope(java);
  if (!text || scope.has_failed()) return {};
  jmethodID encode =
      java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  if (scope.has_failed()) return {};
  jstring charset = java.NewStringUTF("UTF-8");
  if (scope.has_failed()) return {};
  auto* bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, encode, charset));
  if (scope.has_failed()) return {};

  // Counts bytes, not characters: "é" gives 2.
  const jsize length = java.GetArrayLength(bytes);
  std::string utf8(length, '\0');
  java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

}  // namespace quillobar
