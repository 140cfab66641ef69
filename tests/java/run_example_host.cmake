# Runs the example host as the guide's command does, in this build folder and under the machine's
# checks of native calls, and judges it: it must exit with 0, leave nothing on standard error, and
# hear each call that its visit should bring.
cmake_minimum_required(VERSION 3.25)  # or if() would take the word "java" for the variable

file(READ ${source}/docs/embedding.md guide)
if(NOT guide MATCHES "\n```sh\n([^`]*com\\.example\\.host\\.Main[^`]*)```")
  message(FATAL_ERROR "the guide gives no command for the example")
endif()
string(REPLACE "\\\n" " " words "${CMAKE_MATCH_1}")
separate_arguments(words UNIX_COMMAND "${words}")

set(environment)
set(command)
foreach(word IN LISTS words)
  if(word STREQUAL "java")
    list(APPEND command ${java} -Xcheck:jni)
  elseif(NOT command AND word MATCHES "^[A-Z_]+=")
    list(APPEND environment ${word})
  else()
    string(REGEX REPLACE "(^|[=:])build(/|$)" "\\1${build}\\2" word "${word}")
    list(APPEND command ${word})
  endif()
endforeach()
if(preload)
  list(APPEND environment LD_PRELOAD=${preload} ASAN_OPTIONS=${asan_options})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_AUDIODRIVER ${environment} ${command}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")

set(faults)
if(NOT status EQUAL 0)
  list(APPEND faults "it exited with ${status}")
endif()
if(NOT errors STREQUAL "")
  list(APPEND faults "it wrote on standard error:\n${errors}")
endif()
# How the checks complain, on standard output.
if(output MATCHES "WARNING|Warning|FATAL ERROR")
  list(APPEND faults "the machine found fault with a native call")
endif()

# First as much as a plain visit brings, and then what the guide says of the calls that surprise.
set(calls PlumeraConsent isLoadinterstitialAd AppOpenMethod isIconLoaded interstitialAd
  bannerAdTop hideBanner showNativeAds hideNativeAds showBannerAd hideBannerAd
  "showRectangleBanner\\(1\\)" rectangleBannerHide)
foreach(level RANGE 7)
  list(APPEND calls "Show_Level_call\\(${level}\\)\nhost: Show_Level_call\\(${level}\\)")
endforeach()
list(APPEND calls
  "MoreCall\\(3\\)\nhost: MoreCall\\(3\\)\nhost: MoreCall\\(4\\)\nhost: MoreCall\\(4\\)"
  # The first level's spot for the icon, although isIconLoaded answered NO.
  "showIconAd\\(137, 76, 62, 62\\)")
foreach(call IN LISTS calls)
  if(NOT output MATCHES "(^|\n)host: ${call}\n")
    list(APPEND faults "it never heard ${call}")
  endif()
endforeach()
# Asked every second of the activity, for an answer of 0.
string(REGEX MATCHALL "host: bannerHeight\n" asked "${output}")
list(LENGTH asked asked)
if(asked LESS 5)
  list(APPEND faults "it heard bannerHeight only ${asked} times")
endif()
if(NOT output MATCHES "\nThe visit is over.\n$")
  list(APPEND faults "it did not end its visit")
endif()

if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
