/*
 * Applies a macro to each item of an argument list, purely in the preprocessor. The argument count
 * is found first, by sliding a descending number list past a fixed parameter window; the count is
 * then pasted onto a prefix to pick one of a ladder of numbered macros, each of which handles one
 * item and hands the rest to the rung below. The window, the number list and the ladder all stop
 * at 64, so raising the limit means extending the three together.
 */
#pragma once
// KM_FOR_EACH(macro, a, b, c) expands macro(a) macro(b) macro(c); up to 64 arguments.

#define KM_PP_EXPAND(x) x
// Operands of ## are pasted unexpanded, so this inner step must receive text that is already
// expanded.
#define KM_PP_CAT_(a, b) a##b
// The extra level lets b expand first: KM_FE_ and a count of 3 give KM_FE_3. Pasting directly
// would join the prefix to the name KM_PP_NARG instead.
#define KM_PP_CAT(a, b) KM_PP_CAT_(a, b)

// The caller's arguments push the number list to the right by their own count. KM_PP_EXPAND forces
// another scan, which MSVC's traditional preprocessor needs because it passes __VA_ARGS__ on as a
// single argument.
#define KM_PP_NARG(...) KM_PP_EXPAND(KM_PP_ARG_N(__VA_ARGS__, KM_PP_RSEQ_N()))
// This pass-through expands KM_PP_RSEQ_N() into separate numbers before KM_PP_ARG_N_ matches its
// parameters; handed over directly, the whole list would count as one argument.
#define KM_PP_ARG_N(...) KM_PP_EXPAND(KM_PP_ARG_N_(__VA_ARGS__))
// Yields the 65th argument. With a, b, c in front, 64 lands in position 4 and 3 in position 65. An
// empty list still counts as 1, since it supplies one empty argument. With 65 items, N would be
// the last item itself, not a count.
#define KM_PP_ARG_N_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, \
                     _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40,  \
                     _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59,  \
                     _60, _61, _62, _63, _64, N, ...)                                                                \
    N
// Must descend without gaps from 64, or counts come out wrong. The final 0 leaves something for
// the trailing "..." when there is just one item.
#define KM_PP_RSEQ_N()                                                                                                 \
    64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37,    \
        36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, \
        8, 7, 6, 5, 4, 3, 2, 1, 0

// Ends the chain. It takes exactly one item, so a count that is too low fails here with surplus
// arguments.
#define KM_FE_1(m, x) m(x)
// Each rung needs its own name because a macro is not expanded again inside its own expansion.
// Results come out left to right with nothing between them, so m must supply any comma or
// semicolon itself.
#define KM_FE_2(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_1(m, __VA_ARGS__))
#define KM_FE_3(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_2(m, __VA_ARGS__))
#define KM_FE_4(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_3(m, __VA_ARGS__))
#define KM_FE_5(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_4(m, __VA_ARGS__))
#define KM_FE_6(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_5(m, __VA_ARGS__))
#define KM_FE_7(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_6(m, __VA_ARGS__))
#define KM_FE_8(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_7(m, __VA_ARGS__))
#define KM_FE_9(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_8(m, __VA_ARGS__))
#define KM_FE_10(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_9(m, __VA_ARGS__))
#define KM_FE_11(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_10(m, __VA_ARGS__))
#define KM_FE_12(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_11(m, __VA_ARGS__))
#define KM_FE_13(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_12(m, __VA_ARGS__))
#define KM_FE_14(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_13(m, __VA_ARGS__))
#define KM_FE_15(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_14(m, __VA_ARGS__))
#define KM_FE_16(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_15(m, __VA_ARGS__))
#define KM_FE_17(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_16(m, __VA_ARGS__))
#define KM_FE_18(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_17(m, __VA_ARGS__))
#define KM_FE_19(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_18(m, __VA_ARGS__))
#define KM_FE_20(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_19(m, __VA_ARGS__))
#define KM_FE_21(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_20(m, __VA_ARGS__))
#define KM_FE_22(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_21(m, __VA_ARGS__))
#define KM_FE_23(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_22(m, __VA_ARGS__))
#define KM_FE_24(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_23(m, __VA_ARGS__))
#define KM_FE_25(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_24(m, __VA_ARGS__))
#define KM_FE_26(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_25(m, __VA_ARGS__))
#define KM_FE_27(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_26(m, __VA_ARGS__))
#define KM_FE_28(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_27(m, __VA_ARGS__))
#define KM_FE_29(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_28(m, __VA_ARGS__))
#define KM_FE_30(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_29(m, __VA_ARGS__))
#define KM_FE_31(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_30(m, __VA_ARGS__))
#define KM_FE_32(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_31(m, __VA_ARGS__))
#define KM_FE_33(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_32(m, __VA_ARGS__))
#define KM_FE_34(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_33(m, __VA_ARGS__))
#define KM_FE_35(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_34(m, __VA_ARGS__))
#define KM_FE_36(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_35(m, __VA_ARGS__))
#define KM_FE_37(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_36(m, __VA_ARGS__))
#define KM_FE_38(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_37(m, __VA_ARGS__))
#define KM_FE_39(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_38(m, __VA_ARGS__))
#define KM_FE_40(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_39(m, __VA_ARGS__))
#define KM_FE_41(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_40(m, __VA_ARGS__))
#define KM_FE_42(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_41(m, __VA_ARGS__))
#define KM_FE_43(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_42(m, __VA_ARGS__))
#define KM_FE_44(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_43(m, __VA_ARGS__))
#define KM_FE_45(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_44(m, __VA_ARGS__))
#define KM_FE_46(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_45(m, __VA_ARGS__))
#define KM_FE_47(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_46(m, __VA_ARGS__))
#define KM_FE_48(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_47(m, __VA_ARGS__))
#define KM_FE_49(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_48(m, __VA_ARGS__))
#define KM_FE_50(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_49(m, __VA_ARGS__))
#define KM_FE_51(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_50(m, __VA_ARGS__))
#define KM_FE_52(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_51(m, __VA_ARGS__))
#define KM_FE_53(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_52(m, __VA_ARGS__))
#define KM_FE_54(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_53(m, __VA_ARGS__))
#define KM_FE_55(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_54(m, __VA_ARGS__))
#define KM_FE_56(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_55(m, __VA_ARGS__))
#define KM_FE_57(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_56(m, __VA_ARGS__))
#define KM_FE_58(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_57(m, __VA_ARGS__))
#define KM_FE_59(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_58(m, __VA_ARGS__))
#define KM_FE_60(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_59(m, __VA_ARGS__))
#define KM_FE_61(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_60(m, __VA_ARGS__))
#define KM_FE_62(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_61(m, __VA_ARGS__))
#define KM_FE_63(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_62(m, __VA_ARGS__))
#define KM_FE_64(m, x, ...) m(x) KM_PP_EXPAND(KM_FE_63(m, __VA_ARGS__))
// For (m, a, b, c) the paste gives KM_FE_3(m, a, b, c), which becomes m(a) m(b) m(c). An item
// containing a comma must be parenthesised, or it counts as two. m cannot itself use KM_FOR_EACH,
// as the nested name would be left unexpanded.
#define KM_FOR_EACH(m, ...) KM_PP_EXPAND(KM_PP_CAT(KM_FE_, KM_PP_NARG(__VA_ARGS__))(m, __VA_ARGS__))
