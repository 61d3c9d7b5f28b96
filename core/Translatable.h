#pragma once
// The markers that let Qt's lupdate find the model's wordings in their catalogues: lupdate
// knows QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP by name, and the model, which links no Qt,
// defines them here as the wording itself when Qt has not.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif
