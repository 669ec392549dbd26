     X     Y    Z  PenNo
 0 0 0 -1
