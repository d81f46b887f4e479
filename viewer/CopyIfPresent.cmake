# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<file> -DTARGET=<file> -P CopyIfPresent.cmake: copies SOURCE to TARGET when SOURCE
# exists and differs; does nothing when it is missing.
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
endif()
