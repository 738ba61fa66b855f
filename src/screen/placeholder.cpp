namespace kal {}
