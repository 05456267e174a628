"""The recipes that turn asset sources into resources, and the oven that runs them."""
