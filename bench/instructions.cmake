# SPDX-License-Identifier: MIT
# Counts each case of bench/instructions.cpp under callgrind and holds each
# family's count with Complex to at most BOUND times its count by hand:
# operators against the same arithmetic on two doubles, display against its
# text made with std::to_chars (the floor). The families are the rows of the
# operator table (ROWS), which instructions.cpp counts as countComplex<Row>
# and countHand<Row>, and display, so a new one is counted without a word
# here.
# In the build of a column of TABLE (instructions.txt), each ratio must also
# be that column's, within 0.005. With EVERY_OPERATOR, each operator HEADER
# defines must have its row.
#   cmake -DVALGRIND=path -DANNOTATE=path -DPROGRAM=path -DROWS=operator_table.h -DHEADER=Complex.h
#         [-DEVERY_OPERATOR=ON]
#         -DTABLE=instructions.txt -DCOMPILER="g++ 12.2.0 -O3 -DNDEBUG"
#         -DWORK_DIR=dir -DCONFIG=config -P instructions.cmake
cmake_minimum_required(VERSION 3.25)

set(bound 1.05)
file(STRINGS "${ROWS}" names REGEX "^ *static constexpr std::string_view name = \"[A-Za-z]+\";")
set(families "")
foreach(line IN LISTS names)
  string(REGEX REPLACE "^.*\"([A-Za-z]+)\";$" "\\1" family "${line}")
  list(APPEND families "${family}")
endforeach()
if(NOT families)
  message(FATAL_ERROR "${ROWS} has no row")
endif()
list(APPEND families display)
# One family for each operator the header defines, and one for display: an
# operator without its case would go uncounted.
file(STRINGS "${HEADER}" operators REGEX "constexpr Complex&? operator[^(]*\\(")
list(LENGTH operators defined)
list(LENGTH families counted)
math(EXPR expected "${defined} + 1")
if(NOT counted EQUAL expected AND EVERY_OPERATOR)
  message(FATAL_ERROR "${HEADER} defines ${defined} operators and display, and ${ROWS} "
    "has rows for ${counted} with display (${families}): give each operator its row")
elseif(NOT counted EQUAL expected)
  message(STATUS "${HEADER} defines ${defined} operators and display, and ${ROWS} has rows "
    "for ${counted} with display (${families}): the others are not counted")
endif()
if(NOT CONFIG MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  message("SKIPPED: the bound is for optimised code, and this build is '${CONFIG}'")
  return()
endif()


file(MAKE_DIRECTORY "${WORK_DIR}")
set(out "${WORK_DIR}/callgrind.out")
execute_process(COMMAND "${VALGRIND}" --quiet --tool=callgrind "--callgrind-out-file=${out}" "${PROGRAM}"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "callgrind of ${PROGRAM} failed (${status}): ${errors}")
endif()
execute_process(COMMAND "${ANNOTATE}" --inclusive=yes --threshold=100 "${out}"
  RESULT_VARIABLE status OUTPUT_VARIABLE annotated ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "callgrind_annotate failed (${status}): ${errors}")
endif()

# Lines like "1,234,567 (12.3%)  ???:(anonymous namespace)::countComplex<operator_table::AddValue>() [...]"
# and "... ::displayComplex() [...]".
string(REGEX MATCHALL "[^\n]+" lines "${annotated}")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *([0-9,]+) .*::count(Complex|Hand)<operator_table::([A-Za-z]+)>\\(\\)")
    string(REPLACE "," "" count "${CMAKE_MATCH_1}")
    set(count_${CMAKE_MATCH_3}${CMAKE_MATCH_2} ${count})
  elseif(line MATCHES "^ *([0-9,]+) .*::display(Complex|Hand)\\(\\)")
    string(REPLACE "," "" count "${CMAKE_MATCH_1}")
    set(count_display${CMAKE_MATCH_2} ${count})
  endif()
endforeach()

# The ratios TABLE records, in the column of this build, if it has one:
# "case | family | BUILD | ..." and a row a family; # starts a comment.
set(column -1)
file(STRINGS "${TABLE}" rows REGEX "^[^#].*\\|")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" cells "${row}")
  list(TRANSFORM cells STRIP)
  list(GET cells 1 family)
  if(family STREQUAL "family")
    list(FIND cells "${COMPILER}" column)
  elseif(column GREATER 1)
    list(GET cells ${column} recorded)
    string(REPLACE "." "" recorded "${recorded}")
    math(EXPR recorded_${family} "${recorded}")
  endif()
endforeach()
if(column LESS 2)
  message("  ${TABLE} has no column for ${COMPILER}: the ratios are held to the bound alone")
endif()

set(failed OFF)
foreach(family IN LISTS families)
  set(complex "${count_${family}Complex}")
  set(hand "${count_${family}Hand}")
  if(NOT complex OR NOT hand)
    message("  ${family}: not counted (Complex '${complex}', hand '${hand}')")
    set(failed ON)
    continue()
  endif()
  # Thousandths, in integers: CMake's math has no fractions.
  math(EXPR ratio "(${complex} * 1000 + ${hand} / 2) / ${hand}")
  math(EXPR whole "${ratio} / 1000")
  math(EXPR fraction "${ratio} % 1000 + 1000")
  string(SUBSTRING "${fraction}" 1 3 fraction)
  string(REPLACE "." "" bound_thousandths "${bound}0")
  if(DEFINED recorded_${family})
    math(EXPR low "${recorded_${family}} - 5")
    math(EXPR high "${recorded_${family}} + 5")
  endif()
  if(ratio GREATER bound_thousandths)
    message("  ${family}: ${whole}.${fraction}, over the bound ${bound}")
    set(failed ON)
  elseif(column GREATER 1 AND NOT DEFINED recorded_${family})
    message("  ${family}: ${whole}.${fraction}, and ${TABLE} has no row for it: add one with this ratio in the column '${COMPILER}'")
    set(failed ON)
  elseif(column GREATER 1 AND (ratio GREATER high OR ratio LESS low))
    message("  ${family}: ${whole}.${fraction}, where ${TABLE} records ${recorded_${family}} thousandths for ${COMPILER}")
    set(failed ON)
  elseif(column GREATER 1)
    message("  ${family}: ${whole}.${fraction} (bound ${bound}; as ${TABLE} records)")
  else()
    message("  ${family}: ${whole}.${fraction} (bound ${bound})")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "an operator or display costs more instructions than its bound, or other than "
    "${TABLE} records, or was not counted")
endif()
