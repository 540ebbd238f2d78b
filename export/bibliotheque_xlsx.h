#pragma once

#include <QString>

// Types and constants only: every libxlsxwriter function the workbook calls goes through the
// table below.
#include <xlsxwriter.h>

// The functions of libxlsxwriter the workbook calls. libxlsxwriter brings OpenSSL's libcrypto
// and minizip with it, whose relocations cost every start a twentieth of its instructions;
// loading them with the first workbook keeps them out of every start, as libcups is kept out.
#define LANEPACE_FONCTIONS_XLSX(X)                                                                                          \
    X(format_set_align)                                                                                       \
    X(format_set_bg_color)                                                                                    \
    X(format_set_bold)                                                                                        \
    X(format_set_border)                                                                                      \
    X(format_set_font_color)                                                                                  \
    X(format_set_font_size)                                                                                   \
    X(format_set_num_format)                                                                                  \
    X(format_set_text_wrap)                                                                                   \
    X(lxw_strerror)                                                                                           \
    X(lxw_workbook_free)                                                                                      \
    X(workbook_add_format)                                                                                    \
    X(workbook_add_worksheet)                                                                                 \
    X(workbook_close)                                                                                         \
    X(workbook_new_opt)                                                                                       \
    X(workbook_set_properties)                                                                                \
    X(worksheet_center_horizontally)                                                                          \
    X(worksheet_fit_to_pages)                                                                                 \
    X(worksheet_freeze_panes)                                                                                 \
    X(worksheet_print_area)                                                                                   \
    X(worksheet_repeat_rows)                                                                                  \
    X(worksheet_set_column)                                                                                   \
    X(worksheet_set_footer)                                                                                   \
    X(worksheet_set_margins)                                                                                  \
    X(worksheet_set_paper)                                                                                    \
    X(worksheet_set_portrait)                                                                                 \
    X(worksheet_set_row)                                                                                      \
    X(worksheet_write_datetime)                                                                               \
    X(worksheet_write_number)                                                                                 \
    X(worksheet_write_string)

struct BibliothequeXlsx
{
#define LANEPACE_DECLARER(fonction) decltype(&::fonction) fonction = nullptr;
    LANEPACE_FONCTIONS_XLSX(LANEPACE_DECLARER)
#undef LANEPACE_DECLARER
};

// The table, loaded on the first call from any thread and kept for the program's life;
// nullptr when libxlsxwriter cannot be loaded or lacks one of the functions, `raison` then
// says why.
const BibliothequeXlsx *bibliothequeXlsx(QString *raison = nullptr);
