/*
 * Applies a macro to each item of a list. A macro cannot expand inside itself, so each step leaves
 * the next step's name apart from its parentheses, and the nested rescans bring the two together
 * until no items are left.
 */
#pragma once

/// `QM_FOR_EACH(macro, context, a, b, ...)` writes `macro(context, a) macro(context, b) ...`, for up to 256 items.
#define QM_FOR_EACH(macro, context, ...) QM_RESCAN(QM_FOR_EACH_STEP(macro, context, __VA_ARGS__))

#define QM_FOR_EACH_STEP(macro, context, first, ...) \
  macro(context, first) __VA_OPT__(QM_FOR_EACH_AGAIN QM_PARENTHESES(macro, context, __VA_ARGS__))
#define QM_FOR_EACH_AGAIN() QM_FOR_EACH_STEP
#define QM_PARENTHESES ()
#define QM_RESCAN(...) QM_RESCAN_64(QM_RESCAN_64(QM_RESCAN_64(__VA_ARGS__)))
#define QM_RESCAN_64(...) QM_RESCAN_16(QM_RESCAN_16(QM_RESCAN_16(QM_RESCAN_16(__VA_ARGS__))))
#define QM_RESCAN_16(...) QM_RESCAN_4(QM_RESCAN_4(QM_RESCAN_4(QM_RESCAN_4(__VA_ARGS__))))
#define QM_RESCAN_4(...) QM_RESCAN_1(QM_RESCAN_1(QM_RESCAN_1(QM_RESCAN_1(__VA_ARGS__))))
#define QM_RESCAN_1(...) __VA_ARGS__
