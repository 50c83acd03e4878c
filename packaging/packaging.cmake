# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT

# The Debian package, built by scripts/package with `cpack -G DEB`, and the files Debian
# puts beside every program: the copyright, the changelog and the manual page.
set(CMAKE_INSTALL_DOCDIR share/doc/tockaloo)
include(GNUInstallDirs)
set(TOCKALOO_DEB_REVISION 1)
set(TOCKALOO_DEB_VERSION "${PROJECT_VERSION}-${TOCKALOO_DEB_REVISION}")

# The changelog's date in RFC 2822 form, from the release date (Zeller's congruence).
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${TOCKALOO_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
set(y ${year})
set(m ${month})
if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET weekdays ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month_index} month_name)
set(TOCKALOO_RELEASE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in changelog.Debian @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/tockaloo.1.in tockaloo.1 @ONLY)
# Debian wants both compressed to the full, with no time stamp in the gzip header.
foreach(doc changelog.Debian tockaloo.1)
    add_custom_command(OUTPUT ${doc}.gz
        COMMAND gzip -9nc ${doc} > ${doc}.gz
        DEPENDS ${CMAKE_BINARY_DIR}/${doc}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    )
endforeach()
add_custom_target(docs ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz
                                   ${CMAKE_BINARY_DIR}/tockaloo.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/tockaloo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tockaloo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tockaloo)
set(CPACK_PACKAGE_VENDOR "The Tockaloo developers")
set(CPACK_PACKAGE_CONTACT "The Tockaloo developers <developers@tockaloo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "countdown timer with a turning dial")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tockaloo is a small desktop countdown timer. A slider sets a time of up to
sixty seconds, or up to sixty minutes, and Start counts it down once a second
while a picture of a dial turns so that the number under its mark is the time
left. At zero it rings the desktop's bell once and stops; when the window is
not the active one it also asks for attention and sends a desktop
notification. Stop pauses, Start resumes, and Reset loads the set time again.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOCKALOO_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tockaloo.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Shared libraries (Qt with its X11 platform plugin, libpulse, libsndfile, ALSA)
# come from the binary; the fonts for "Arial" and the bell's sound are needed at run time
# too. Native Wayland is recommended, as Debian's own Qt 6 programs do.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, sound-theme-freedesktop")
if(TOCKALOO_QT_PRIVATE_ABI)
    # Qt's platform interface is private: the program runs only with the Qt it was built with.
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-base-abi (= ${TOCKALOO_QT_PRIVATE_ABI})")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
